#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "PlayTable.h"
#include "board/GridPosition.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A board whose faces the test paints itself, tile by tile in (layer, row, column) order: 'A' is the level's
// first face, 'B' the second, ...
struct PaintedBoard : PlayTable {
    PaintedBoard(const std::vector<Cells>& layers, const std::string& paint,
                 GameMode mode = GameMode::NORMAL) {
        StartLevel(layers, 8, mode);
        Settle();
        std::vector<TileObj*> tiles = playing->tilesOnLevel;
        std::sort(tiles.begin(), tiles.end(), [](const TileObj* a, const TileObj* b) {
            const GridPosition *p = a->TablePositionValue(), *q = b->TablePositionValue();
            return std::tuple(p->Layer, p->Y, p->X) < std::tuple(q->Layer, q->Y, q->X);
        });
        EXPECT_EQ(tiles.size(), paint.size());
        for (std::size_t i = 0; i < tiles.size() && i < paint.size(); ++i) {
            tiles[i]->SetUp(static_cast<int>(i), Face(paint[i]), false);
            placed.push_back(tiles[i]);
        }
    }
    const TileData& Face(char letter) const { return playing->tilesDataGame.at(letter - 'A'); }
    int Id(char letter) const { return Face(letter).tileID; }
    std::string Tray() const {
        std::string out;
        for (const TileObj* t : playing->tilesSelected)
            for (char c = 'A'; c < 'A' + static_cast<char>(playing->tilesDataGame.size()); ++c)
                if (t->GetID() == Id(c)) out += c;
        return out;
    }
    // How many tiles of each face lie on the board.
    std::map<char, int> OnBoard() const {
        std::map<char, int> count;
        for (const TileObj* t : playing->tilesOnLevel)
            for (char c = 'A'; c < 'A' + static_cast<char>(playing->tilesDataGame.size()); ++c)
                if (t->GetID() == Id(c)) ++count[c];
        return count;
    }
    void Pick(std::size_t i) { Tap(placed.at(i)); }
    std::vector<TileObj*> placed;  // in painting order
};

}  // namespace

// The hint's four ways to a match, each on the smallest board that shows it.
TEST(BoosterHint, FindsThePairsThirdTheSinglesTwoABoardTripleOrACoveredTile) {
    struct Case {
        const char* what;
        std::vector<Cells> layers;
        std::string paint;
        std::vector<std::size_t> picks;  // painted tiles picked before the hint
        std::string trayAfter;           // the tray once the hint's picks are in
        bool coveredPicked;              // the hint took a tile that was not free
    };
    const Cells six = IsolatedTiles(6);
    const Cells covering = {{0, 0}, {0, 3}, {0, 6}};  // on the first three of `six`
    const std::vector<Case> cases = {
        {"a pair in the tray", {IsolatedTiles(9)}, "AAABBBCCC", {0, 1}, "AAA", false},
        {"two singles with free tiles", {six}, "AAABBB", {0, 3}, "AAAB", false},
        {"a board triple", {six}, "ABABAB", {}, "AAA", false},
        // Tray A A; the last A lies under a B, and no face has three free: only the second pass finds it.
        {"the second pass over covered tiles", {six, covering}, "ABCAABBCC", {3, 4}, "AAA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintedBoard b(c.layers, c.paint);
        for (std::size_t i : c.picks) b.Pick(i);
        std::vector<bool> wasFree;  // free on the board before the hint
        for (const TileObj* t : b.placed) wasFree.push_back(t->TileOnBoxSelected || t->CanClick());
        ASSERT_TRUE(b.playing->BoosterHint(false));
        b.Advance(0.3f);  // 0.06 s between picks
        EXPECT_EQ(b.Tray().substr(0, c.trayAfter.size()), c.trayAfter);
        bool coveredPicked = false;
        for (std::size_t i = 0; i < b.placed.size(); ++i)
            if (b.placed[i]->TileOnBoxSelected && !wasFree[i]) coveredPicked = true;
        EXPECT_EQ(coveredPicked, c.coveredPicked);
    }
}

TEST(BoosterHint, FailsAtOnceWithATrayOfSinglesOneShortOfFull) {
    for (const GameMode mode : {GameMode::NORMAL, GameMode::DAILY}) {
        const int singles = mode == GameMode::NORMAL ? 5 : 4;
        PaintedBoard b({IsolatedTiles(15)}, "AAABBBCCCDDDEEE", mode);
        for (int face = 0; face < singles; ++face) b.Pick(static_cast<std::size_t>(3 * face));
        ASSERT_EQ(b.Tray().size(), static_cast<std::size_t>(singles));
        EXPECT_FALSE(b.playing->BoosterHint(false));
        b.Advance(0.5f);
        EXPECT_EQ(b.Tray().size(), static_cast<std::size_t>(singles));  // nothing picked
    }
}

TEST(BoosterUndo, TakesTheRightmostTrayTileBackToItsPlace) {
    PaintedBoard b({IsolatedTiles(6)}, "AAABBB");
    b.Pick(0);  // A
    b.Pick(3);  // B
    b.Pick(1);  // A, inserted beside the first: A A B
    ASSERT_EQ(b.Tray(), "AAB");
    ASSERT_TRUE(b.playing->BoosterUndo(false));
    EXPECT_EQ(b.Tray(), "AA");  // the B, though the A was picked last
    EXPECT_EQ(b.playing->tileSelectCount, 2);
    TileObj* back = b.placed[3];
    EXPECT_FALSE(back->TileOnBoxSelected);
    EXPECT_EQ(back->gameObject()->parent(), b.playing->tileContainer.get());
    b.Advance(0.3f);
    EXPECT_EQ(back->gameObject()->position(), back->TablePositionValue()->position);
    EXPECT_NE(std::find(b.playing->tilesOnLevel.begin(), b.playing->tilesOnLevel.end(), back),
              b.playing->tilesOnLevel.end());
    // It can be picked again.
    b.Pick(3);
    EXPECT_EQ(b.Tray(), "AAB");
}

TEST(BoosterUndo, FindsNothingInAnEmptyTrayAndLeavesALeavingTripleToFinish) {
    PaintedBoard b({IsolatedTiles(6)}, "AAABBB");
    EXPECT_FALSE(b.playing->BoosterUndo(false));
    b.Pick(0);
    b.Pick(1);
    b.Pick(2);  // a match, on its way out
    EXPECT_FALSE(b.playing->BoosterUndo(false));
    b.Advance(1.f);
    EXPECT_EQ(b.Tray(), "");  // the triple went as it would have without the press
    EXPECT_EQ(b.playing->TotalTilesInGame(), 3);
}

TEST(BoosterShuffle, KeepsTheTrayCompletableAndThePlacesAsTheyWere) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        PaintedBoard b({IsolatedTiles(15)}, "AAABBBCCCDDDEEE");
        b.scene.random().Seed(seed);
        b.Pick(0);  // A
        b.Pick(3);  // B
        b.Pick(4);  // B: tray A B B
        std::vector<Vec3> places;
        for (const TileObj* t : b.playing->tilesOnLevel) places.push_back(t->TablePositionValue()->position);
        b.playing->Shuffle();
        b.Advance(0.4f);  // the faces change at 0.3 s
        const auto board = b.OnBoard();
        EXPECT_GE(board.count('A') ? board.at('A') : 0, 2);
        EXPECT_GE(board.count('B') ? board.at('B') : 0, 1);
        b.Advance(2.f);  // out and in again
        std::size_t i = 0;
        for (const TileObj* t : b.playing->tilesOnLevel) {
            EXPECT_EQ(t->TablePositionValue()->position, places.at(i++));
            EXPECT_EQ(t->gameObject()->position(), t->TablePositionValue()->position);
        }
        EXPECT_EQ(b.Tray(), "ABB");
    }
}
