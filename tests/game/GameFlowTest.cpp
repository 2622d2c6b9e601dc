// The start of a run, the choice and set-up of a level, and the recording of its result.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FlowTable.h"
#include "runtime/core/Tweener.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Follows every reference without a check, so it suits layouts whose header pieces all still
// exist, as FlowTable's seven do.
std::vector<bool> HeaderShown(const GameManager& gm) {
    std::vector<bool> shown;
    for (const Ref<GameObject>& piece : gm.headerObjs) shown.push_back(piece->activeSelf());
    return shown;
}

}  // namespace

TEST(StartUp, EmptyStoreLoadsTheListsShowsTheBannerAndMakesANewPlayer) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) {
        // Set while the managers still sleep, to the opposite of what is expected, so the 60 and
        // the single touch checked below must come from start-up.
        t.game.app.SetTargetFrameRate(30);
        t.game.app.SetMultiTouch(true);
    }));
    EXPECT_EQ(table.game.app.targetFrameRate(), 60);
    EXPECT_FALSE(table.game.app.multiTouch());
    EXPECT_EQ(table.Normal().size(), 5u);
    EXPECT_EQ(table.Daily().size(), 2u);
    // Comparing the whole list fixes the order as well: ads are started before the banner is asked
    // for, and no other ad call is made.
    EXPECT_EQ(table.ads.calls, (std::vector<std::string>{"StartAds", "ShowBannerAd"}));
    EXPECT_TRUE(table.ads.bannerVisible());

    // Begins with the configured defaults and names just the fields start-up changes, so the
    // comparison of whole records also catches a change to any other field.
    DataInGame expected = table.Manager().dataInGameDefault;
    expected.rewardIndex = -1;
    expected.dayLogin = 14;  // the day before the fixture's 2024-03-15: the daily bonus is due
    expected.monthLogin = 3;
    expected.yearLogin = 2024;
    expected.startMonthCalendar = 3;  // the calendar's range starts this month and goes back to January
    expected.startYearCalendar = 2024;
    expected.limitMonthCalendar = 1;
    expected.limitYearCalendar = 2024;
    EXPECT_EQ(table.Manager().GetDataInGame(), expected);
    for (const auto& level : table.Normal()) EXPECT_EQ(level->levelStats, LevelStats{}) << level->id;
    EXPECT_TRUE(table.dailyBonus->isShowing);  // a new player's first start offers the first gift
    EXPECT_EQ(table.popups->PopupOpen, std::vector<std::string>{GameManager::kDailyBonusPopup});
}

TEST(StartUp, TestModeStartsWithEveryCampaignLevelWonWithOneOrTwoStars) {
    // Thirty levels leave room for both star counts to turn up, which the check of starsSeen
    // needs.
    FlowTable table(FlowOptions().Levels(30).Configure([](FlowTable& t) { t.Manager().testMode = true; }));
    GameManager& gm = table.Manager();
    std::set<int> starsSeen;
    for (const auto& level : table.Normal()) {
        EXPECT_TRUE(level->levelStats.isComplete) << level->id;
        starsSeen.insert(level->levelStats.star);
        // Saved as a win would save it, so the level select of the next run shows it too.
        EXPECT_EQ(table.store.Get(level->levelName), ToJsonText(level->levelStats)) << level->id;
    }
    EXPECT_EQ(starsSeen, (std::set<int>{1, 2}));
    // lastLevel counts from zero, so 29 is the last of the thirty levels and still within the
    // list.
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 29);
    for (const auto& level : table.Daily()) EXPECT_FALSE(level->levelStats.isComplete);

    FlowTable plain;
    for (const auto& level : plain.Normal()) EXPECT_FALSE(level->levelStats.isComplete);
    EXPECT_EQ(plain.Manager().GetDataInGame().lastLevel, 0);
}

TEST(GameFlow, SetupGameStartsTheLevelAfresh) {
    FlowTable table;
    GameManager& gm = table.Manager();
    // Leaves the hub as a half-played level would: every value set here differs from the one
    // expected after SetupGame, so a reset that is skipped shows up.
    gm.timeLevel = 50;
    gm.starsLevel = 1;
    gm.stars[1]->SetActive(false);
    gm.stars[2]->SetActive(false);
    gm.progressTime->fillAmount = 0.3f;
    gm.IsActiveButton = true;
    table.popups->PopupOpen = {"setting"};
    GameObject* moving = table.scene().CreateObject("Moving");
    // The move lasts a second and no frame runs before the check, so it can have ended by then
    // only if SetupGame stopped it.
    table.scene().tweener().Move(*moving, {5, 0, 0}, 1);
    int started = 0;
    gm.StartLevel.Subscribe([&] { ++started; });

    gm.SetupGame(2);
    EXPECT_FLOAT_EQ(gm.timeLevel, 0);
    EXPECT_EQ(gm.starsLevel, 3);
    EXPECT_EQ(table.StarsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_FLOAT_EQ(table.Fill(), 1);
    EXPECT_FALSE(gm.IsActiveButton);
    EXPECT_TRUE(gm.IsPlayingAnimation);
    EXPECT_TRUE(table.popups->PopupOpen.empty());
    EXPECT_FALSE(table.scene().tweener().IsTweening(*moving));
    EXPECT_EQ(gm.currentLevelData, table.Normal()[2]);
    // Pieces 0, 3, 4 and 6 make up the game screen's header, the same set that the ShowHeader test
    // passes by index.
    EXPECT_EQ(HeaderShown(gm), (std::vector<bool>{true, false, false, true, true, false, true}));
    EXPECT_EQ(started, 1);
    table.scene().Step(FlowTable::kFrame);
    EXPECT_EQ(table.heard.Count("startplay"), 1);
}

TEST(GameFlow, LevelTitleAndListFollowTheMode) {
    struct Case {
        GameMode mode;
        int level;
        const char* title;
    };
    // Level indexes start at zero and titles at one, so index 11 reads "Level 12", which is why
    // the table below needs twelve levels. The daily title carries no number.
    const std::vector<Case> cases = {
        {GameMode::NORMAL, 0, "Level 1"},
        {GameMode::NORMAL, 11, "Level 12"},
        {GameMode::DAILY, 1, "Daily Challenge"},
    };
    FlowTable table(FlowOptions().Levels(12));
    GameManager& gm = table.Manager();
    for (const Case& c : cases) {
        gm.SetGameMode(c.mode);
        gm.SetupGame(c.level);
        EXPECT_EQ(gm.levelNameText->text, c.title);
        EXPECT_EQ(gm.sb, c.title);
        const auto& list = c.mode == GameMode::NORMAL ? table.Normal() : table.Daily();
        EXPECT_EQ(gm.currentLevelData, list[static_cast<std::size_t>(c.level)]) << c.title;
    }
}

TEST(GameFlow, CustomLevelIsPlayedOnceThenTheListsAgain) {
    FlowTable table;
    GameManager& gm = table.Manager();
    auto custom = std::make_shared<LevelData>();
    // The title comes from the id plus one, so 3 gives "Level 4". The same index is chosen from
    // the list afterwards, and comparing pointers tells the edited level from the listed one.
    custom->id = 3;
    custom->data = {"edited", ThreeTileLevel()};
    gm.PlayGameLevelCustom(custom);
    EXPECT_EQ(gm.currentLevelData, custom);
    EXPECT_EQ(gm.levelNameText->text, "Level 4");
    // The flag has to be down again after the custom level starts, or the next choice could not be
    // relied on to come from the lists.
    EXPECT_FALSE(gm.testLevelEditor);

    gm.PlayGameSelectLevel(3);
    EXPECT_EQ(gm.currentLevelData, table.Normal()[3]);
}

TEST(GameFlow, SetUpBoardComputesTheStarTimesBeforeTheMarkersArePlaced) {
    // With a board the set-up itself works out the star times from the dealt tiles; the tests
    // without one call CaculatorTimeEarnStar themselves.
    FlowTable table(FlowOptions().WithBoard());
    GameManager& gm = table.Manager();
    gm.SetupGame(0);
    // One triple: n = 2, so T = 20, 20, 10, 6, the same proportions as any level with the default factors.
    EXPECT_EQ(gm.timeEarnStarInLevel, (std::vector<int>{20, 20, 10, 6}));
    EXPECT_EQ(table.playing->tilesOnLevel.size(), 3u);
    const float half = FlowTable::kMarkerWidth / 2;
    // A marker stands at the bar's width of 294 times its star time over the full 20, plus half
    // its own width: 6/20 gives 88.2, 10/20 gives 147 and 20/20 gives 294. Star times computed
    // after the markers were placed would put them elsewhere.
    const std::vector<float> expected = {88.2f + half, 147 + half, 294 + half};
    for (std::size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(gm.starsRect[j]->rect()->anchoredPosition.x, expected[j], 1e-3) << j;
}

TEST(GameFlow, PlayingOnStartsTheFurthestLevelOrTheLastOneOnceAllAreWon) {
    struct Case {
        int lastLevel;
        bool outOfRange;
        int played;
    };
    // The default table has five levels, indexes 0 to 4. So 5, the value left by winning the last
    // one, is the first out of range, and it and anything larger fall back to index 4.
    const std::vector<Case> cases = {
        {0, false, 0}, {3, false, 3}, {4, false, 4}, {5, true, 4},  // every level won
        {9, true, 4},
    };
    FlowTable table;
    GameManager& gm = table.Manager();
    for (const Case& c : cases) {
        gm.GetDataInGame().lastLevel = c.lastLevel;
        EXPECT_EQ(gm.OutRangeLevel(), c.outOfRange) << c.lastLevel;
        gm.SetGameMode(GameMode::NORMAL);
        gm.PlayGameLastLevel();
        EXPECT_EQ(gm.currentLevelData, table.Normal()[static_cast<std::size_t>(c.played)]) << c.lastLevel;
    }
}

TEST(GameFlow, FirstWinUnlocksTheNextLevelAndASecondWinDoesNot) {
    FlowTable table;
    GameManager& gm = table.Manager();
    table.ListenForResults();
    // Index 4 is both the furthest level reached and the last in the list, so this win moves
    // lastLevel to 5, one past the end.
    gm.GetDataInGame().lastLevel = 4;

    gm.SetupGame(4);
    gm.CaculatorTimeEarnStar(24);
    gm.timeLevel = 72.5f;  // two stars; the recorded time rounds down to the even 72
    gm.ResultGame(false);
    EXPECT_FALSE(gm.IsGameOver);
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 5);
    EXPECT_EQ(table.Normal()[4]->levelStats, (LevelStats{2, 72, true}));
    // Store keys count from one, so index 4 is saved under "Level_5".
    EXPECT_EQ(table.store.Get("Level_5"), ToJsonText(LevelStats{2, 72, true}));
    ASSERT_EQ(table.results.size(), 1u);
    // The three numbers are the time of this run, the best time and the stars. The best time is
    // already updated when the event is raised, so a first win reports 72 twice.
    EXPECT_EQ(table.results[0], (std::array<int, 3>{72, 72, 2}));
    EXPECT_EQ(table.result->shownWith, (std::vector<int>{72, 72, 2}));
    EXPECT_EQ(table.popups->PopupOpen, (std::vector<std::string>{"result"}));

    // lastLevel is now 5, so index 4 is no longer the furthest level and winning it again must not
    // move the record on.
    gm.SetupGame(4);
    gm.CaculatorTimeEarnStar(24);
    // Another exact half that goes to the even number: 40.5 is recorded as 40, where rounding
    // halves up would give 41.
    gm.timeLevel = 40.5f;
    gm.ResultGame(false);
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 5);
    EXPECT_EQ(table.Normal()[4]->levelStats, (LevelStats{3, 40, true}));
    EXPECT_EQ(table.results.back(), (std::array<int, 3>{40, 40, 3}));
    table.scene().Step(FlowTable::kFrame);
    // Both wins were played without a frame between them, and one step is enough for both to be
    // counted.
    EXPECT_EQ(table.heard.Count("win"), 2);
}

// Triples take time off the clock, so a quick finish (the guided first level ends on its last match) can
// leave it below zero; a result and a best time are never negative.
TEST(GameFlow, AClockBelowZeroIsRecordedAsNoTime) {
    FlowTable table;
    GameManager& gm = table.Manager();
    table.ListenForResults();
    gm.SetupGame(0);
    gm.CaculatorTimeEarnStar(9);
    // Rounding alone would make this -1, so the zeros below show that the time is also held at
    // zero from below.
    gm.timeLevel = -1.2f;
    gm.ResultGame(false);
    EXPECT_EQ(table.Normal()[0]->levelStats, (LevelStats{3, 0, true}));
    ASSERT_EQ(table.results.size(), 1u);
    EXPECT_EQ(table.results[0], (std::array<int, 3>{0, 0, 3}));
}

TEST(GameFlow, LossLeavesTheFurthestLevelAndTheStatsAlone) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) {
        // Has to be in the store before start-up, when the stats are loaded. "Level_3" is index 2,
        // a level already won, while index 4 is the furthest one and has no stats yet; the loop
        // loses both.
        t.store.Set("Level_3", ToJsonText(LevelStats{2, 95, true}));
        t.store.Set("DataInGame", R"({"lastLevel":4,"tutorial":false})");
    }));
    GameManager& gm = table.Manager();
    table.ListenForResults();
    for (int level : {4, 2}) {
        gm.SetupGame(level);
        gm.CaculatorTimeEarnStar(24);
        // With the same star times 40.5 s earns three stars in the test above, so the 0 stars
        // reported here come from the loss and not from the clock.
        gm.timeLevel = 30.4f;
        const LevelStats before = table.Normal()[static_cast<std::size_t>(level)]->levelStats;
        // Read after set-up, so that the comparison below sees just the writes made by ResultGame.
        const int writes = table.store.writes["Level_" + std::to_string(level + 1)];
        gm.ResultGame(true);
        EXPECT_TRUE(gm.IsGameOver);
        EXPECT_EQ(gm.GetDataInGame().lastLevel, 4);
        EXPECT_EQ(table.Normal()[static_cast<std::size_t>(level)]->levelStats, before) << level;
        EXPECT_EQ(table.store.writes["Level_" + std::to_string(level + 1)], writes) << level;
        // [1] is the best time stored so far: none yet for level 4, 95 s for level 2.
        EXPECT_EQ(table.results.back(), (std::array<int, 3>{30, before.bestTime, 0})) << level;
    }
    table.scene().Step(FlowTable::kFrame);
    EXPECT_EQ(table.heard.Count("gameover"), 2);
    EXPECT_EQ(table.heard.Count("win"), 0);
}

TEST(GameFlow, DailyWinLeavesTheCampaignAlone) {
    FlowTable table;
    GameManager& gm = table.Manager();
    table.ListenForResults();
    // The same number as the daily index played below, so a win that ignored the mode would take
    // it for the furthest campaign level and move lastLevel to 2.
    gm.GetDataInGame().lastLevel = 1;
    gm.SetGameMode(GameMode::DAILY);
    gm.SetupGame(1);
    gm.CaculatorTimeEarnStar(24);
    gm.timeLevel = 10;
    gm.ResultGame(false);
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 1);
    for (const auto& level : table.Normal()) EXPECT_EQ(level->levelStats, LevelStats{}) << level->id;
    // A search from position 0 backwards can match only at the start, so the result is 0 exactly
    // when the key begins with "Level_". Writes under other keys, such as the player record, are
    // allowed.
    for (const auto& [key, count] : table.store.writes) EXPECT_NE(key.rfind("Level_", 0), 0u) << key;
    // The best time is 0 although the level was won in 10 s, as a daily win keeps no stats.
    EXPECT_EQ(table.results.back(), (std::array<int, 3>{10, 0, 3}));
}

// A scene without the sound manager or without the result popup still records the result, and says what it
// could not do: one line for each sound not played, one for the popup not opened.
TEST(GameFlow, AMissingSoundManagerOrResultPopupIsReportedOnce) {
    // The first round has no popup manager at all; the second has one that knows no popups, which
    // fails at a later point and logs a different line.
    for (const bool withPopupManager : {false, true}) {
        CountingStore store;
        GameScene game(store);
        game.texts.Add("DataFile/Normal/1", ThreeTileLevel());
        // The level catalogue is created ahead of the manager, the order FlowTable keeps too.
        game.Container();
        PopupManager* popups =
            withPopupManager ? game.scene.CreateObject("Popups")->AddComponent<PopupManager>() : nullptr;
        GameManager& gm = game.Manager();
        gm.dataInGameDefault.tutorial = false;
        game.scene.Step(FlowTable::kFrame);
        // Drops what start-up logged, so the counts below cover SetupGame and ResultGame alone.
        game.lines.Clear();
        gm.SetupGame(0);
        gm.ResultGame(false);
        EXPECT_EQ(game.lines.Count("[SingletonComponent] Returning null instance for component of type "
                                   "SoundManager."),
                  2)
            << "startplay and win";
        EXPECT_EQ(game.lines.Count(popups ? "[PopupController] Popup with id result does not exist"
                                          : "[GameManager] No popup manager to show the result"),
                  1);
        // Neither missing piece stops the recording: winning index 0 still unlocks index 1.
        EXPECT_EQ(gm.GetDataInGame().lastLevel, 1);
    }
}
