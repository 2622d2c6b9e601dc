// The guided first level: which threes of the free tiles are guided, the board dimmed but for the tile under
// the hand, one step a pick, and the board released with the flag cleared and saved after the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../board/PlayTable.h"
#include "board/TileLock.h"
#include "game/TutorialManager.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/render/SpriteRenderer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Events : EventTrace {
    std::vector<std::string> names;
    void Write(std::string_view name, const Json&) override { names.emplace_back(name); }
};

// The play table with the guide and its hand, for a new player.
class GuidedTable : public PlayTable {
  public:
    explicit GuidedTable(std::uint64_t seed = 7) : PlayTable(seed) {
        scene.Provide<EventTrace>(&events);
        hand = scene.CreateObject("Hand");
        tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
        tutorial->handPosition = hand;
        Frame();
        game->dataInGame.tutorial = true;
    }
    // Tiles on the board that a tap would pick, and those shown in their own colours.
    int Pickable() const {
        int n = 0;
        for (const TileObj* t : playing->tilesOnLevel) n += t->CanClick();
        return n;
    }
    int Bright() const {
        int n = 0;
        for (const TileObj* t : playing->tilesOnLevel) n += t->tileImage->color.r == 1.f;
        return n;
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.names.begin(), events.names.end(), event));
    }

    Events events;
    GameObject* hand = nullptr;
    TutorialManager* tutorial = nullptr;
};

}  // namespace

TEST(Tutorial, GuidesNeighbouringThreesOfTheFreeTilesAtMostFour) {
    struct Case {
        const char* name;
        std::vector<int> faces;                // of the free tiles, in their order
        std::vector<std::vector<int>> groups;  // indices of the guided threes
    };
    const std::vector<Case> cases{
        {"A A A B B B C", {1, 1, 1, 2, 2, 2, 3}, {{0, 1, 2}, {3, 4, 5}}},
        {"A A A A", {1, 1, 1, 1}, {{0, 1, 2}}},
        {"A B A A A", {1, 2, 1, 1, 1}, {{2, 3, 4}}},
        {"six threes",
         {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
         {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}}},
        {"A B A B A B", {1, 2, 1, 2, 1, 2}, {}},
    };
    for (const Case& c : cases) {
        GuidedTable table;
        table.game->dataInGame.tutorial = false;
        table.StartLevel({IsolatedTiles(18)}, 6);
        table.Settle();
        std::vector<TileObj*> free(table.playing->tilesOnLevel.begin(),
                                   table.playing->tilesOnLevel.begin() + static_cast<long>(c.faces.size()));
        for (std::size_t i = 0; i < free.size(); ++i) free[i]->tileData.tileID = c.faces[i];
        table.tutorial->tilesCanClick = free;
        table.tutorial->GetTilesTutorial();
        std::vector<std::vector<int>> groups;
        for (const auto& group : table.tutorial->tilesTutorial) {
            groups.emplace_back();
            for (const TileObj* t : group)
                groups.back().push_back(
                    static_cast<int>(std::find(free.begin(), free.end(), t) - free.begin()));
        }
        EXPECT_EQ(groups, c.groups) << c.name;
    }
}

// Eight free tiles (two row ends among them) and one between those ends: the deal makes the free tiles'
// faces A A A B B B C C, so two threes are guided, six picks, and the board is released after the sixth.
TEST(Tutorial, OneTileAtATimeUnderTheHandThenTheBoardIsReleasedAndTheFlagSaved) {
    const Cells layer{{0, 0}, {0, 2}, {0, 4}, {4, 0}, {4, 4}, {4, 8}, {8, 0}, {8, 4}, {8, 8}};
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        GuidedTable table(seed);
        table.StartLevel({layer}, 3);
        table.Advance(1.2f);
        EXPECT_TRUE(table.tutorial->tilesTutorial.empty()) << "the guide waits a second after the deal";
        EXPECT_TRUE(table.game->IsPlayingAnimation) << "and taps wait for it";
        table.Settle();
        ASSERT_EQ(table.tutorial->tilesTutorial.size(), 2u) << "seed " << seed;
        EXPECT_TRUE(table.hand->activeSelf());
        for (int pick = 0; pick < 6; ++pick) {
            TileObj* current = table.tutorial->CurrentTile();
            ASSERT_NE(current, nullptr) << "pick " << pick << ", seed " << seed;
            EXPECT_EQ(table.Pickable(), 1) << "pick " << pick << ", seed " << seed;
            EXPECT_EQ(table.Bright(), 1) << "pick " << pick << ", seed " << seed;
            EXPECT_TRUE(current->CanClick());
            EXPECT_EQ(table.hand->position(), current->gameObject()->position() + table.tutorial->handOffset);
            // A tap beside the hand does nothing.
            const std::vector<int> tray = table.TrayFaces();
            for (TileObj* other : table.playing->tilesOnLevel)
                if (other != current) {
                    table.Tap(other);
                    break;
                }
            EXPECT_EQ(table.TrayFaces(), tray);
            EXPECT_FALSE(table.game->isUpdate) << "the clock stands still during the guide";
            table.Tap(current);
            // Quick picks: the first three leaves the tray while the next one waits in it, and the tray's
            // rearranging must not free that one's board neighbour.
            for (int frame = 0; frame < 12 && pick < 5; ++frame) {
                table.Frame();
                EXPECT_EQ(table.Pickable(), 1) << "pick " << pick << ", seed " << seed;
            }
        }
        table.Advance(0.8f);
        EXPECT_FALSE(table.hand->activeSelf());
        EXPECT_FALSE(table.game->dataInGame.tutorial);
        EXPECT_NE(table.store.Get("DataInGame").find(R"("tutorial":false)"), std::string::npos);
        EXPECT_TRUE(table.game->isUpdate) << "the rest of the level runs against the clock";
        for (const TileObj* t : table.playing->tilesOnLevel) {
            EXPECT_EQ(t->CanClick(), TileLock::IsFree(*t)) << "seed " << seed;
            EXPECT_EQ(t->tileImage->color.r == 1.f, t->CanClick()) << "seed " << seed;
        }
        EXPECT_EQ(table.Count("tutorial_step"), 6);
        EXPECT_EQ(table.Count("tutorial_done"), 1);
    }
}

TEST(Tutorial, SixThreesGuideTheFirstFourThenTheRestArePickable) {
    GuidedTable table;
    table.StartLevel({IsolatedTiles(18)}, 6);
    table.Settle();
    ASSERT_EQ(table.tutorial->tilesTutorial.size(), 4u);
    for (int pick = 0; pick < 12; ++pick) {
        ASSERT_EQ(table.Pickable(), 1) << "pick " << pick;
        table.Tap(table.tutorial->CurrentTile());
        table.Advance(0.4f);
    }
    EXPECT_FALSE(table.game->dataInGame.tutorial);
    EXPECT_EQ(table.Pickable(), 6);
    EXPECT_EQ(table.Bright(), 6);
}

TEST(Tutorial, HomeHidesTheHandAndTheNextLevelGuidesAfresh) {
    GuidedTable table;
    table.StartLevel({IsolatedTiles(9)}, 3);
    table.Settle();
    table.Tap(table.tutorial->CurrentTile());
    table.game->GoHome();
    EXPECT_FALSE(table.hand->activeSelf());
    EXPECT_TRUE(table.game->dataInGame.tutorial);
    table.StartLevel({IsolatedTiles(9)}, 3);
    table.Settle();
    EXPECT_EQ(table.tutorial->tilesTutorial.size(), 3u);
    EXPECT_EQ(table.tutorial->countTileTutorialGroup, 0);
    EXPECT_EQ(table.tutorial->nextTile, 0);
    EXPECT_TRUE(table.hand->activeSelf());
    EXPECT_EQ(table.Pickable(), 1);
}

// A row of six is free only at its ends: no three to point at, so the level plays unguided and the guide
// never comes back.
TEST(Tutorial, WithoutThreeEqualFreeTilesTheLevelPlaysUnguided) {
    GuidedTable table;
    table.StartLevel({{{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}, {0, 10}}}, 2);
    table.Settle();
    EXPECT_FALSE(table.hand->activeSelf());
    EXPECT_FALSE(table.game->dataInGame.tutorial);
    EXPECT_FALSE(table.game->IsPlayingAnimation);
    EXPECT_EQ(table.Pickable(), 2);
}
