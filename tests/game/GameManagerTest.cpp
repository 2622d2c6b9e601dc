// The hub's state: its configured defaults, the run state, the events and the display utilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "runtime/ui/CanvasGroup.h"

using namespace tritile;
using namespace tritile::test;

TEST(GameManager, NewObjectHoldsTheConfiguredDefaults) {
    CountingStore store;
    GameScene game(store);
    // No frame is stepped in this test, so these are the values the hub holds before its first
    // frame.
    const GameManager& gm = game.Manager();
    EXPECT_FALSE(gm.testMode);
    EXPECT_EQ(gm.GOLD_FREE_WATCH_VIDEO, 25);
    EXPECT_FLOAT_EQ(gm.TIME_FIND_3_SAME_TILE, 1.2f);
    const std::vector<float> starFactors = {
        gm.TIME_COMPLETE_ONE_TILE_0_STAR, gm.TIME_COMPLETE_ONE_TILE_1_STAR, gm.TIME_COMPLETE_ONE_TILE_2_STAR,
        gm.TIME_COMPLETE_ONE_TILE_3_STAR};
    EXPECT_EQ(starFactors, (std::vector<float>{10, 10, 5, 3}));
    const std::vector<int> levels = {gm.LEVEL_SHOW_BOOSTER_UNDO, gm.LEVEL_SHOW_BOOSTER_HINT,
                                     gm.LEVEL_SHOW_BOOSTER_SHUFFLE, gm.LEVEL_SHOW_DAILY_CHALLENGE,
                                     gm.LEVEL_SHOW_RATE_US};
    EXPECT_EQ(levels, (std::vector<int>{3, 5, 7, 7, 10}));
    EXPECT_FLOAT_EQ(gm.progressWidth, 294);
    EXPECT_EQ(gm.GetGameMode(), GameMode::NORMAL);
    // The rating check reads an id before any level has been played.
    ASSERT_NE(gm.currentLevelData, nullptr);
    EXPECT_EQ(gm.GetCurrentLevelData().id, 0);
    EXPECT_TRUE(gm.dataInGameDefault.tutorial);
    // The hub can be found through its scene as soon as the component is added.
    EXPECT_EQ(GameManager::Instance(game.scene), &gm);
}

TEST(GameManager, TutorialModeOnlyInCampaignLevels) {
    struct Case {
        bool tutorial;
        GameMode mode;
        bool expected;
    };
    // All four combinations: the tutorial flag counts in the campaign and is ignored in a daily
    // level.
    const std::vector<Case> cases = {
        {true, GameMode::NORMAL, true},
        {true, GameMode::DAILY, false},
        {false, GameMode::NORMAL, false},
        {false, GameMode::DAILY, false},
    };
    CountingStore store;
    GameScene game(store);
    GameManager& gm = game.Manager();
    for (const Case& c : cases) {
        gm.GetDataInGame().tutorial = c.tutorial;
        // Sets the field directly, so the result depends on the flag and the mode and on nothing
        // SetGameMode may do besides.
        gm.gameMode = c.mode;
        EXPECT_EQ(gm.TutorialMode(), c.expected) << c.tutorial << " " << static_cast<int>(c.mode);
    }
}

TEST(GameManager, EventsRunTheirHandlersInOrder) {
    CountingStore store;
    GameScene game(store);
    GameManager& gm = game.Manager();
    gm.StartLevel.Raise();  // nobody listens yet: nothing happens
    gm.ReturnHome.Raise();
    gm.ChangeLanguage.Raise();

    std::string heard;
    // The returned handle is dropped and the handler still runs, so a handle is needed just for
    // unsubscribing, as with b below.
    gm.StartLevel.Subscribe([&] { heard += "a"; });
    const auto b = gm.StartLevel.Subscribe([&] { heard += "b"; });
    gm.ReturnHome.Subscribe([&] { heard += "h"; });
    gm.StartLevel.Raise();
    EXPECT_EQ(heard, "ab");
    gm.StartLevel.Unsubscribe(b);
    gm.StartLevel.Raise();
    gm.ReturnHome.Raise();
    // The first raise gave "ab"; with b unsubscribed the second adds "a" alone, and ReturnHome, an
    // event of its own, adds "h".
    EXPECT_EQ(heard, "abah");
}

TEST(GameManager, ShowHeaderLeavesExactlyTheLastScreensPieces) {
    CountingStore store;
    GameScene game(store);
    GameManager& gm = game.Manager();
    GameObject* header = game.scene.CreateUIObject("Header");
    for (int i = 0; i < 7; ++i) gm.headerObjs.push_back(header->CreateUIChild("piece" + std::to_string(i)));
    // Collects the indexes of the visible pieces, passing over a reference whose object is gone,
    // so it also works after the destruction below.
    auto shown = [&] {
        std::vector<int> visible;
        for (int i = 0; i < 7; ++i)
            if (GameObject* piece = gm.headerObjs[static_cast<std::size_t>(i)].get();
                piece && piece->activeSelf())
                visible.push_back(i);
        return visible;
    };

    gm.ShowHeader({0, 3, 4, 6});  // the game screen
    EXPECT_EQ(shown(), (std::vector<int>{0, 3, 4, 6}));
    gm.ShowHeader({2, 5});  // then the main menu
    EXPECT_EQ(shown(), (std::vector<int>{2, 5}));
    // Piece 5 belongs to both this screen and the previous one and must stay visible, while 2 must
    // go.
    gm.ShowHeader({1, 5});  // then the level select
    EXPECT_EQ(shown(), (std::vector<int>{1, 5}));

    // A piece gone from the layout and an index past the end: the others still follow, the bad index is
    // reported.
    gm.headerObjs[1]->Destroy();
    // The frame lets the destruction take effect; the assertion after it makes sure the reference
    // really reads as empty before ShowHeader meets it.
    game.scene.Step(1 / 60.f);
    ASSERT_FALSE(gm.headerObjs[1]);
    gm.ShowHeader({1, 5, 9});
    EXPECT_EQ(shown(), (std::vector<int>{5}));
    // Index 9 accounts for the single line, so the destroyed piece 1 is passed over silently.
    EXPECT_EQ(game.lines.Count("ShowHeader"), 1);
}

TEST(GameManager, VisibilityUtilities) {
    CountingStore store;
    GameScene game(store);
    GameObject* a = game.scene.CreateUIObject("a");
    GameObject* b = game.scene.CreateUIObject("b");
    // The empty reference in the list must be skipped without stopping the others from changing.
    GameManager::VisibleObjs({a, b, Ref<GameObject>()}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    GameManager::VisibleObjs({a, b}, true);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());

    CanvasGroup* group = a->AddComponent<CanvasGroup>();
    // The three fields change together: a group faded to zero must also stop reacting and stop
    // blocking what lies behind it, and showing it has to restore all three.
    GameManager::VisibleCanvasGroup(*group, false);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    GameManager::VisibleCanvasGroup(*group, true);
    EXPECT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}
