/*
 * Drives the menu's handlers directly, without layouts or clicks, and checks which screen, header
 * pieces, lock state and saved data result. Each test builds its own fixture, and the table tests
 * build one per row, so no progress leaks between cases. The number that ties them together is
 * lastLevel: it decides the lock, the level that Play starts and the caption naming that level.
 * Changes to it show after a new showing for the lock, but on the next frame for the caption.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "runtime/ui/Text.h"
#include "ui/screens/NextLevelText.h"

using namespace tritile;
using namespace tritile::test;

// The menu is already on display when the fixture is ready, so the test goes through another
// screen to make a new showing, with the board's pieces up beforehand to prove that they are
// replaced.
TEST(MenuScreen, ShowsItsSettingsAndGoldHeaderPieces) {
    ScreensFixture f;
    f.game->ShowHeader({0, 3, 4, 6});
    f.screens->Show("levels");
    f.screens->Show("menu");
    EXPECT_EQ(f.VisibleHeader(), (std::vector<int>{2, 5}));
}

// The lock is set 0.02 s after each showing: on while lastLevel + 1 is below the unlocking level (7).
TEST(MenuScreen, DailyChallengeLockFollowsTheFurthestLevelAtEachShowing) {
    struct Case {
        int lastLevel;
        bool locked;
    };
    // The two middle rows are the boundary: 5 + 1 = 6 is below 7 and stays locked, 6 + 1 = 7 is
    // not and opens.
    for (const Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{30, false}}) {
        SCOPED_TRACE(c.lastLevel);
        ScreensFixture f;
        f.screens->Show("levels");
        // Starts from the opposite of the expected state, so the first check shows that nothing
        // has changed yet and the second that the menu made the change.
        f.lock->SetActive(!c.locked);
        f.game->dataInGame.lastLevel = c.lastLevel;
        f.screens->Show("menu");
        f.Frame();  // 1/60 s: not yet
        EXPECT_EQ(f.lock->activeSelf(), !c.locked);
        // Two frames make about 0.033 s, past the 0.02 s delay.
        f.Frame();
        EXPECT_EQ(f.lock->activeSelf(), c.locked);
    }
}

TEST(MenuScreen, LockOpensWhenTheMenuComesBackAfterTheUnlockingWin) {
    ScreensFixture f(5);
    f.Advance(0.1f);
    ASSERT_TRUE(f.lock->activeSelf());
    f.screens->Show("game");
    f.game->dataInGame.lastLevel = 6;
    f.screens->Show("menu");
    f.Advance(0.05f);
    EXPECT_FALSE(f.lock->activeSelf());
}

TEST(MenuScreen, DailyChallengeButtonOpensTheCalendarOnlyWhenUnlocked) {
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        ScreensFixture f(locked ? 5 : 6);
        f.Advance(0.1f);
        f.menu->OnEventDailyChallenge();
        EXPECT_EQ(f.Current(), locked ? "menu" : "calendar");
        // Opening the calendar leaves an entry to go back to; a refused tap must leave the stack
        // empty.
        EXPECT_EQ(f.screens->backStack.empty(), locked);
    }
}

TEST(MenuScreen, PlayStartsTheFurthestCampaignLevelOnTheBoardScreen) {
    ScreensFixture f(4);
    // Begins in the other mode, so that Play has to switch back to the campaign by itself.
    f.game->gameMode = GameMode::DAILY;
    f.menu->OnEventPlay();
    EXPECT_EQ(f.game->gameMode, GameMode::NORMAL);
    EXPECT_EQ(f.game->currentLevelData->id, 4);
    EXPECT_EQ(f.Current(), "game");
    EXPECT_EQ(f.VisibleHeader(), (std::vector<int>{0, 3, 4, 6}));
}

// The device back key on the menu closes the top popup if it may; with none open, it saves and quits.
TEST(MenuScreen, BackKeyClosesAPopupBeforeItQuits) {
    struct Case {
        const char* popup;  // opened first; "" for none
        bool stillOpen;
        int quits;
    };
    for (const Case c : {Case{"setting", false, 0}, Case{"locked", true, 0}, Case{"", false, 1}}) {
        SCOPED_TRACE(c.popup);
        ScreensFixture f;
        const std::string popup = c.popup;
        if (!popup.empty()) f.Open(popup);
        // Reset after the popup is open and just before the key is pressed, so a save found
        // afterwards was written in answer to the key.
        f.store.Set(GameManager::kDataInGameKey, "");
        f.PressBack();
        f.Advance(0.5f);
        if (!popup.empty()) {
            EXPECT_EQ(f.Shown(popup), c.stillOpen);
        }
        EXPECT_EQ(f.app.quitCalls, c.quits);
        EXPECT_EQ(f.store.Get(GameManager::kDataInGameKey).empty(), c.quits == 0);
        EXPECT_EQ(f.Current(), "menu");
    }
}

// One call does one thing: with a popup open it closes that and keeps the level select, and it
// takes a second call to reach the menu.
TEST(MenuScreen, BackButtonClosesAPopupElseLeadsToTheMenu) {
    ScreensFixture f;
    f.screens->Show("levels");
    f.Open("setting");
    f.menu->OnEventBack();
    f.Advance(0.5f);
    EXPECT_FALSE(f.Shown("setting"));
    EXPECT_EQ(f.Current(), "levels");
    f.menu->OnEventBack();
    EXPECT_EQ(f.Current(), "menu");
}

// The play button names the level it starts: the first not yet won, or the last once all are won.
TEST(NextLevelText, NamesTheLevelThatPlayStarts) {
    struct Case {
        int lastLevel;
        const char* caption;
    };
    // The caption counts from 1 and stops at the number of levels, 8 here: 7 gives 7 + 1 = 8, and
    // 8 would give 9 but stays at 8.
    for (const Case c : {Case{0, "Level 1"}, Case{6, "Level 7"}, Case{7, "Level 8"}, Case{8, "Level 8"}}) {
        SCOPED_TRACE(c.lastLevel);
        ScreensFixture f(c.lastLevel, 8);
        auto* caption = f.menu->gameObject()->CreateUIChild("Caption")->AddComponent<Text>();
        caption->gameObject()->AddComponent<NextLevelText>();
        f.Frame();
        EXPECT_EQ(caption->text, c.caption);
    }
}

// The caption is made again only when what it names changes; each change shows the next frame.
TEST(NextLevelText, FollowsAWinAndALabelSetFromElsewhere) {
    struct Case {
        const char* change;
        void (*apply)(ScreensFixture&, Text& caption);
        const char* caption;
    };
    // Each row acts after the caption already reads "Level 7". The second shows that a foreign
    // text is overwritten although the level is the same, and the last that an untouched caption
    // keeps its text.
    const Case cases[] = {
        {"a level is won", [](ScreensFixture& f, Text&) { f.game->dataInGame.lastLevel = 7; }, "Level 8"},
        {"the label is set by something else", [](ScreensFixture&, Text& c) { c.text = "Play"; }, "Level 7"},
        {"nothing", [](ScreensFixture&, Text&) {}, "Level 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ScreensFixture f(6, 8);
        auto* caption = f.menu->gameObject()->CreateUIChild("Caption")->AddComponent<Text>();
        caption->gameObject()->AddComponent<NextLevelText>();
        f.Frame();
        ASSERT_EQ(caption->text, "Level 7");
        c.apply(f, *caption);
        f.Frame();
        EXPECT_EQ(caption->text, c.caption);
    }
}
