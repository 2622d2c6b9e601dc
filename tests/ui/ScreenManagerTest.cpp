/*
 * Checks how the manager moves between screens: start-up, forward and back switches, going home,
 * and requests it must refuse. A switch changes the current id, the back stack and the raised
 * events within the call, while the screens' fades and swipes need frames to finish. That is why
 * tests read ids and events right after Show, and call Settle before they look at what is visible.
 * Tests that count events clear the records first, because start-up already leaves an entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenFixture.h"

using namespace tritile;
using namespace tritile::test;
using Strings = std::vector<std::string>;

TEST(ScreenManager, StartHidesEveryScreenAndShowsTheHomeAtOnce) {
    ScreenFixture f;
    f.Get("levels").gameObject()->SetActive(false);  // a screen the layout left switched off
    // Nothing is current before the first frame, although the screens are already in the list.
    EXPECT_EQ(f.manager->CurrentScreenId(), "");
    f.Start();

    EXPECT_EQ(f.manager->CurrentScreenId(), "menu");
    EXPECT_TRUE(f.manager->MainScreen());
    for (const char* id : {"menu", "levels", "game"}) {
        EXPECT_EQ(f.Get(id).initialized, 1) << id;
        // Start-up also activates the screen switched off above; hidden screens stay active and
        // are merely transparent and passive.
        EXPECT_TRUE(f.Get(id).gameObject()->activeSelf()) << id;
    }
    EXPECT_TRUE(f.Hidden("levels"));
    EXPECT_TRUE(f.Hidden("game"));
    EXPECT_TRUE(f.manager->backStack.empty());
    // Start-up raises the showing event but no switch event, since there is no screen to switch
    // from.
    EXPECT_TRUE(f.switches.empty());
    EXPECT_EQ(f.showings, Strings{"menu"});

    // The home screen's own start-up hide (a swipe) must not blank it once its zero-length run lands.
    f.Settle();
    EXPECT_TRUE(f.Visible("menu"));
    EXPECT_EQ(f.Get("menu").RectT()->anchoredPosition.x, 0);
    EXPECT_TRUE(f.Hidden("levels"));
}

TEST(ScreenManager, ShowingTheScreenOnDisplayDoesNothing) {
    ScreenFixture f;
    f.Start();
    f.Settle();
    f.showings.clear();
    RecordingScreen& menu = f.Get("menu");
    // Start-up has already shown and hidden the menu, so the counts are compared with these values
    // and not with zero.
    const int shows = menu.shows, hides = menu.hides;

    f.manager->Show("menu");
    EXPECT_EQ(menu.shows, shows);
    EXPECT_EQ(menu.hides, hides);
    EXPECT_TRUE(f.manager->backStack.empty());
    EXPECT_TRUE(f.switches.empty());
    EXPECT_TRUE(f.showings.empty());
}

TEST(ScreenManager, ForwardSwitchHidesTheOldScreenAndRaisesBothEvents) {
    ScreenFixture f;
    f.Start();
    f.showings.clear();

    f.manager->Show("levels");
    EXPECT_EQ(f.manager->CurrentScreenId(), "levels");
    EXPECT_FALSE(f.manager->MainScreen());
    EXPECT_EQ(f.switches, Strings{"menu>levels"});
    EXPECT_EQ(f.showings, Strings{"levels"});
    f.Settle();
    EXPECT_TRUE(f.Visible("levels"));
    EXPECT_TRUE(f.Hidden("menu"));
}

// The back stack is history: which switches add to it and which take from it.
TEST(ScreenManager, BackStackFollowsTheKindOfSwitch) {
    using Step = std::function<void(ScreenManager&)>;
    // Steps run in order on a fresh, started fixture; stack lists the expected history from oldest
    // to newest, and current is the id expected after the last step.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Strings stack;
        const char* current;
    } cases[] = {
        {"forward switches stack the screens left",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Show("game"); }},
         {"menu", "levels"},
         "game"},
        {"a screen already on the stack is not added again",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Show("menu"); },
          [](ScreenManager& m) { m.Show("levels"); }},
         {"menu", "levels"},
         "levels"},
        {"a back switch never adds", {[](ScreenManager& m) { m.Show("levels", true, false); }}, {}, "levels"},
        {"Back goes to the named screen and drops the newest entry",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Show("game"); },
          [](ScreenManager& m) { m.Back("menu"); }},
         {"menu"},
         "menu"},
        {"Back with no screen named changes nothing",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Back(""); }},
         {"menu"},
         "levels"},
        {"Home goes home and forgets the history",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Show("game"); },
          [](ScreenManager& m) { m.Home(); }},
         {},
         "menu"},
        {"Home on the home screen keeps the history",
         {[](ScreenManager& m) { m.Show("levels"); }, [](ScreenManager& m) { m.Show("menu", true, false); },
          [](ScreenManager& m) { m.Home(); }},
         {"menu"},
         "menu"},
    };
    for (const Case& c : cases) {
        ScreenFixture f;
        f.Start();
        // No time passes between steps, so each switch begins while the previous transitions are
        // still running; the history must not depend on their end.
        for (const Step& step : c.steps) step(*f.manager);
        // In the case of the repeated screen, leaving menu and then levels gives {menu, levels};
        // leaving menu a second time finds it listed and changes nothing. In the last case the
        // back switch to menu adds no levels, and Home, already there, leaves {menu} alone.
        EXPECT_EQ(f.manager->backStack, c.stack) << c.name;
        EXPECT_EQ(f.manager->CurrentScreenId(), c.current) << c.name;
        // Nothing is logged in any of these cases, so Back with an empty id is ignored silently,
        // unlike Back on an empty stack.
        EXPECT_EQ(f.capture.lines.size(), 0u) << c.name;
    }
}

TEST(ScreenManager, HomeSwitchesBackwards) {
    ScreenFixture f;
    f.Start();
    f.manager->Show("levels");
    f.Settle();
    // Home counts as a back switch, which shows in the direction of the swipe: a forward switch
    // would leave levels at -1080.
    f.manager->Home();
    f.Settle();
    // Leaving backwards, the screen swipes out to the right.
    EXPECT_EQ(f.Get("levels").RectT()->anchoredPosition.x, kScreenWidth);
    EXPECT_TRUE(f.Visible("menu"));
}

TEST(ScreenManager, UnknownScreenLogsTwoErrorsAndChangesNothing) {
    ScreenFixture f;
    f.Start();
    f.manager->Show("levels");
    f.Settle();
    // Drops what the valid switch to levels recorded, so that whatever is found below comes from
    // the failed request.
    f.capture.Clear();
    f.switches.clear();
    f.showings.clear();

    f.manager->Show("nowhere");
    // One failed Show logs twice, the failed lookup first and the refused switch second.
    ASSERT_EQ(f.capture.lines.size(), 2u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Error);
    EXPECT_EQ(f.capture.lines[0].text, "[ScreenTransitionController] No Screen exists with the id nowhere");
    EXPECT_EQ(f.capture.lines[1].level, LogLevel::Error);
    EXPECT_EQ(f.capture.lines[1].text,
              "[ScreenController] Could not find screen with the given screenId: nowhere");
    EXPECT_EQ(f.manager->CurrentScreenId(), "levels");
    // The entry is from the earlier switch. The failed one must not stack levels, which is still
    // on display.
    EXPECT_EQ(f.manager->backStack, Strings{"menu"});
    EXPECT_TRUE(f.switches.empty());
    EXPECT_TRUE(f.showings.empty());
    f.Settle();
    EXPECT_TRUE(f.Visible("levels"));
}

TEST(ScreenManager, IdsCompareExactly) {
    ScreenFixture f;
    f.Start();
    // Neither a different case nor a trailing space matches.
    EXPECT_EQ(f.manager->GetScreenById("Menu"), nullptr);
    EXPECT_EQ(f.manager->GetScreenById("menu "), nullptr);
    EXPECT_EQ(f.manager->GetScreenById("menu"), &f.Get("menu"));
}

TEST(ScreenManager, BackWithAnEmptyStackWarnsAndStays) {
    ScreenFixture f;
    f.Start();
    // The screen named does exist; the empty stack alone stops the switch.
    f.manager->Back("levels");
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(f.capture.lines[0].text,
              "[ScreenController] There is no screen on the back stack to go back to.");
    EXPECT_EQ(f.manager->CurrentScreenId(), "menu");
}

TEST(ScreenManager, BackKeyReachesOnlyTheScreenOnDisplay) {
    ScreenFixture f;
    f.Start();
    // About a dozen frames pass, to show that the key is not reported without a press.
    f.scene.Advance(0.2f);  // frames without the key
    EXPECT_EQ(f.Get("menu").backs, 0);

    f.PressBack();
    EXPECT_EQ(f.Get("menu").backs, 1);
    f.manager->Show("levels");
    // levels is current as soon as Show returns, so it gets the key even though menu is still
    // swiping out.
    f.PressBack();
    // One more frame without the key: the counts below would rise to 2 if a press were reported
    // twice.
    f.scene.Step(kFrame);
    EXPECT_EQ(f.Get("menu").backs, 1);
    EXPECT_EQ(f.Get("levels").backs, 1);
    EXPECT_EQ(f.Get("game").backs, 0);
}
