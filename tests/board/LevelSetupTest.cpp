/*
 * Deals levels onto a test table and checks which faces and places the tiles get, how they fly in
 * and when play begins. StartLevel reads the layout and hands out tiles at once; the rest is a
 * timed sequence that finds the clickable tiles, brings in the layers from the lowest up and then
 * switches the game on, so the tests move the clock before they look. The tiles live in a pool
 * that outlasts a level, which is why later tests start a second level on the same table, both
 * after play and in the middle of a set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "board/LayoutValidator.h"
#include "runtime/render/SpriteRenderer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// compare() clips the range at the end of the text, so a text shorter than the prefix is simply
// unequal.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TEST(LevelSetup, EveryFaceComesOnceBeforeAnyComesAgain) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        PlayTable table(seed);
        table.StartLevel({IsolatedTiles(18)}, 4);
        ASSERT_EQ(table.playing->tilesOnLevel.size(), 18u);
        ASSERT_EQ(table.playing->tilesDataGame.size(), 4u);
        EXPECT_EQ(table.game->timeEarnStarInLevel.front(), 2 * 6 * 10);  // star times from the threes
        // Eighteen tiles are six threes for four faces. The first four threes must all differ, and
        // the last two then repeat two different faces.
        const std::vector<int> threes = table.FacesOfThrees();
        EXPECT_EQ(std::set<int>(threes.begin(), threes.begin() + 4).size(), 4u) << "seed " << seed;
        EXPECT_NE(threes[4], threes[5]) << "seed " << seed;  // each face at most twice
        for (std::size_t i = 0; i < 18; ++i) {
            const TileObj* tile = table.playing->tilesOnLevel[i];
            // Faces are dealt in creation order: tiles 0 to 2 hold the first three's face, 3 to 5
            // the second's.
            EXPECT_EQ(tile->GetID(), threes[i / 3]);
            EXPECT_TRUE(StartsWith(tile->gameObject()->name, std::to_string(i) + "_"))
                << tile->gameObject()->name;
        }
    }
}

TEST(LevelSetup, ThePlacesFreeAtTheStartReceiveWholeThreesFirst) {
    // Six in a row (free only at the ends) and three alone: five free places, four blocked ones.
    Cells layer{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}, {4, 0}, {4, 4}, {4, 8}};
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        PlayTable table(seed);
        table.StartLevel({layer}, 3);
        const auto& tiles = table.playing->tilesOnLevel;
        ASSERT_EQ(tiles.size(), 9u);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            ASSERT_NE(tiles[i]->TablePositionValue(), nullptr);
            // Tile and place must point at each other, since code may start from either.
            EXPECT_EQ(tiles[i]->TablePositionValue()->TileObj, tiles[i]);
            // The flag is expected on the first five pieces and no others, matching the five free
            // places. Pieces 0 to 2, a whole three, therefore start free, and 3 and 4 begin the
            // next.
            EXPECT_EQ(tiles[i]->TablePositionValue()->isTileLocked, i < 5)
                << "piece " << i << ", seed " << seed;
        }
    }
}

TEST(LevelSetup, LayersFlyInFromTheSidesOneAfterTheOther) {
    // Layer 2 on the left and right; layer 3 (the top) apart from it.
    PlayTable table;
    // Taken before the start, so that all the times below count from the same instant.
    const Ticks deal = table.scene.time().now;
    table.StartLevel({{{0, 0}, {0, 15}, {3, 15}}, {{12, 0}, {12, 6}, {12, 12}}}, 2);
    // Layers are numbered from 2, so two layer lines end at 3.
    EXPECT_EQ(table.game->MaxLayerInGame, 3);
    TileObj* left = nullptr;
    TileObj* right = nullptr;
    TileObj* top = nullptr;
    // Several tiles fit right and top, and the last one found stays; any of them would do, as a
    // layer moves together.
    for (TileObj* t : table.playing->tilesOnLevel) {
        const GridPosition& place = *t->TablePositionValue();
        if (place.Layer == 3)
            top = t;
        else if (place.position.x < 0)
            left = t;
        else
            right = t;
    }
    ASSERT_TRUE(left && right && top);
    const Vec3 leftHome = left->TablePositionValue()->position;
    const Vec3 rightHome = right->TablePositionValue()->position;
    const Vec3 topHome = top->TablePositionValue()->position;

    // Looking one frame early and again just after pins the moment: the clickable tiles are found
    // at about 0.2 s, not sooner.
    table.AdvanceTo(deal, 0.2f - PlayTable::kFrame);
    EXPECT_TRUE(table.playing->tilesCanClick.empty());
    table.AdvanceTo(deal, 0.21f);
    EXPECT_EQ(table.playing->tilesCanClick.size(), 6u);  // all free, in creation order
    EXPECT_TRUE(std::equal(table.playing->tilesCanClick.begin(), table.playing->tilesCanClick.end(),
                           table.playing->tilesOnLevel.begin()));

    table.AdvanceTo(deal, 0.8f - PlayTable::kFrame);
    EXPECT_EQ(left->gameObject()->position(), TileObj::kOutOfSight);
    table.AdvanceTo(deal, 0.8f);
    // Layer 2 appears at 0.8 s, ten units outside its place on the nearer side. It still waits
    // there at 0.9 s, is on its way at 1.1 s and home by 1.3 s.
    EXPECT_EQ(left->gameObject()->position(), (leftHome + Vec3{-10, 0, 0}));
    EXPECT_EQ(right->gameObject()->position(), (rightHome + Vec3{10, 0, 0}));
    EXPECT_EQ(left->tileImage->sortingOrder, left->TablePositionValue()->sorting);
    EXPECT_TRUE(left->gameObject()->name.ends_with("_2")) << left->gameObject()->name;
    EXPECT_EQ(top->gameObject()->position(), TileObj::kOutOfSight);
    table.AdvanceTo(deal, 0.9f);
    EXPECT_EQ(left->gameObject()->position(), (leftHome + Vec3{-10, 0, 0}));
    table.AdvanceTo(deal, 1.1f);
    EXPECT_GT(left->gameObject()->position().x, leftHome.x - 10);
    EXPECT_LT(left->gameObject()->position().x, leftHome.x);
    table.AdvanceTo(deal, 1.2f);
    // The top layer follows 0.4 s behind and takes the same half second from appearing to landing,
    // 1.2 s to 1.7 s. Its side depends on the sign of its home x.
    EXPECT_EQ(top->gameObject()->position(), (topHome + Vec3{topHome.x < 0 ? -10.f : 10.f, 0, 0}));
    // Still off while the top layer waits, and on by 1.3 s, which is 0.4 s before that layer
    // lands.
    EXPECT_FALSE(table.game->isUpdate);
    table.AdvanceTo(deal, 1.3f);
    EXPECT_EQ(left->gameObject()->position(), leftHome);
    EXPECT_EQ(right->gameObject()->position(), rightHome);
    // The top layer's glide starts the level.
    EXPECT_TRUE(table.game->isUpdate);
    EXPECT_TRUE(table.game->IsActiveButton);
    EXPECT_FALSE(table.game->IsPlayingAnimation);
    table.AdvanceTo(deal, 1.7f - PlayTable::kFrame);
    EXPECT_NE(top->gameObject()->position(), topHome);
    table.AdvanceTo(deal, 1.7f);
    EXPECT_EQ(top->gameObject()->position(), topHome);
    EXPECT_TRUE(top->collider->enabled());
}

TEST(LevelSetup, TheTutorialKeepsTheClockStill) {
    PlayTable table;
    table.game->dataInGame.tutorial = true;
    table.StartLevel({IsolatedTiles(3)}, 1);
    table.Settle();
    // In an ordinary level both of these are true once the set-up has ended.
    EXPECT_FALSE(table.game->isUpdate);
    EXPECT_FALSE(table.game->IsActiveButton);
    EXPECT_FALSE(table.game->IsPlayingAnimation);  // the end of the set-up lets taps through
}

TEST(LevelSetup, ALaterLevelReusesThePoolAndItsOwnTopLayerStartsTheClock) {
    PlayTable table;
    // Layers 2 to 4, none covering another.
    table.StartLevel({IsolatedTiles(12), {{12, 0}, {12, 3}, {12, 6}}, {{15, 0}, {15, 3}, {15, 6}}}, 6);
    EXPECT_EQ(table.game->MaxLayerInGame, 4);
    table.Settle();
    // Leave the pieces in the states play leaves them in: matched away, in the tray, tinted.
    const int face = table.playing->tilesOnLevel.back()->GetID();
    // Three taps on one face complete a match, and the wait after them lets it leave. The next tap
    // puts a single tile in the tray.
    for (int i = 0; i < 3; ++i) table.Tap(table.Free(face));
    table.Advance(0.8f);
    table.Tap(table.playing->tilesCanClick.front());
    table.playing->tilesOnLevel.front()->VisibleFadeObj(true);
    // Matched tiles stay in the pool, so it still holds all 12 + 3 + 3.
    ASSERT_EQ(table.assets->tiles.size(), 18u);

    // Switched off by hand, so that finding it on at the end can only be the second level's doing.
    table.game->isUpdate = false;
    table.StartLevel({IsolatedTiles(9)}, 3);
    // The top layer has to drop from 4 to 2; the start of play hangs on the top layer, and this
    // level has no layer 4.
    EXPECT_EQ(table.game->MaxLayerInGame, 2);
    ASSERT_EQ(table.assets->tiles.size(), 18u);  // nothing new made
    int active = 0;
    // Nine of the eighteen are spare and stay inactive. The nine in use must have lost the scale,
    // tint, position and parent that play gave them.
    for (TileObj* t : table.assets->tiles) {
        if (!t->gameObject()->activeSelf()) continue;
        ++active;
        EXPECT_EQ(t->gameObject()->localScale(), Vec3::One());
        EXPECT_EQ(t->tileImage->color, Color::White());
        EXPECT_FALSE(t->CanClick());
        EXPECT_EQ(t->gameObject()->position(), TileObj::kOutOfSight);
        EXPECT_EQ(t->gameObject()->parent(), table.assets->tilesContainer.get());
    }
    EXPECT_EQ(active, 9);
    EXPECT_TRUE(table.playing->tilesSelected.empty());
    table.Settle();
    EXPECT_TRUE(table.game->isUpdate);
    for (TileObj* t : table.playing->tilesOnLevel)
        EXPECT_EQ(t->gameObject()->position(), t->GetOriginPosition());
}

// Set-up refuses exactly what the layout checks refuse; a refused level does not hold the board's back key.
TEST(LevelSetup, AFaultyLayoutIsReportedAndNotPlayed) {
    struct Case {
        const char* fault;
        std::string text;
    };
    const std::string shortLayer = "test\n8\n9\n3\n" + std::string(100, '1') + "\n";
    // Two tiles on the grid plus a mark at character 324 look like a full three, but the grid ends
    // at 323.
    const std::string pastTheGrid = LayoutText({IsolatedTiles(2)}, "1");
    const std::string cases[] = {
        LayoutText({IsolatedTiles(3)}, "99"),
        LayoutText({IsolatedTiles(4)}, "1"),
        LayoutText({IsolatedTiles(3)}, "0"),
        shortLayer,
        pastTheGrid.substr(0, pastTheGrid.size() - 1) + "1\n",  // the third "1" after character 323
        LayoutText({{{4, 4}, {5, 5}, {9, 9}}}, "1"),            // one layer's tiles overlap
        "test\n8\n9\n3\n",                                      // no layer line
    };
    for (const std::string& text : cases) {
        // The same text goes to the validator first, which ties its verdict to what set-up does.
        ASSERT_FALSE(LayoutValidator::Check(text, 30).empty());
        PlayTable table;
        LogCapture lines;
        // Set before the start, because the refusal is logged during it.
        table.scene.log().SetSink(lines.AsSink());
        table.StartLevel(text);
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(lines.Count("level test is not played: "), 1);
        EXPECT_TRUE(table.playing->tilesOnLevel.empty());
        EXPECT_TRUE(table.playing->TPList.empty());
        EXPECT_TRUE(table.assets->tiles.empty());
        table.Advance(0.1f);
        // An accepted level would still have this set at 0.1 s, as the next test shows for a later
        // moment.
        EXPECT_FALSE(table.game->IsPlayingAnimation);
    }
}

TEST(LevelSetup, ALevelStartedAgainMidSetUpKeepsOnlyTheNewSequence) {
    PlayTable table;
    table.StartLevel({IsolatedTiles(6)}, 2);
    table.Advance(0.1f);
    // The first sequence would look for clickable tiles 0.1 s after this instant and the second
    // after 0.2 s, so a check just before 0.2 s tells them apart.
    const Ticks again = table.scene.time().now;
    table.StartLevel({IsolatedTiles(9)}, 3);
    table.AdvanceTo(again, 0.2f - PlayTable::kFrame);
    EXPECT_TRUE(table.playing->tilesCanClick.empty());  // the first sequence would have looked by now
    EXPECT_TRUE(table.game->IsPlayingAnimation);
    table.AdvanceTo(again, 0.21f);
    // Nine are the new level's tiles alone, with none of the first six.
    EXPECT_EQ(table.playing->tilesCanClick.size(), 9u);
}
