/*
 * Opens and closes popups through the manager and checks the two lists it keeps: the ids that are
 * open, which the back key and IsPopupOpen go by, and the popups on display. The two can differ,
 * and several tests are about just that. The lists are compared straight after a call, while the
 * tests let the animations run out with Settle before they expect a closed popup's object to be
 * inactive.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "PopupFixture.h"

using namespace tritile;
using namespace tritile::test;
using Strings = std::vector<std::string>;

TEST(PopupManager, StartInitialisesEveryPopupAndLeavesThemHidden) {
    PopupFixture f;
    EXPECT_EQ(PopupManager::Instance(f.scene), f.manager);
    for (const char* id : {"setting", "result", "rate"}) {
        // Exactly one, so a popup initialised a second time fails as well.
        EXPECT_EQ(f.Get(id).initialized, 1) << id;
        EXPECT_FALSE(f.Get(id).gameObject()->activeSelf()) << id;
        EXPECT_FALSE(f.Get(id).isShowing) << id;
    }
    EXPECT_FALSE(f.manager->IsPopupOpen());

    Scene other;  // the instance belongs to its scene
    EXPECT_EQ(PopupManager::Instance(other), nullptr);
}

TEST(PopupManager, ShowOpensThePopupWithItsData) {
    PopupFixture f;
    TestPopup& result = f.Get("result");
    f.manager->Show("result", {12, 30, 2});

    EXPECT_TRUE(result.gameObject()->activeSelf());
    EXPECT_TRUE(result.isShowing);
    // Read before any further frame runs: the popup counts as showing from the call itself, while
    // its entrance is still playing.
    EXPECT_TRUE(result.isPlayingAnimation);
    ASSERT_EQ(result.shownWith.size(), 3u);
    // The cast must name the stored type exactly. The literals in the call are ints, and asking
    // for another number type would throw.
    EXPECT_EQ(std::any_cast<int>(result.shownWith[2]), 2);
    EXPECT_EQ(result.actions, 1);
    EXPECT_EQ(f.OpenIds(), Strings{"result"});
    EXPECT_EQ(f.manager->LastPopupOpen(), "result");
    ASSERT_EQ(f.manager->activePopups.size(), 1u);
    EXPECT_EQ(f.manager->activePopups[0].get(), &result);
    f.Settle();
    EXPECT_FALSE(result.isPlayingAnimation);
}

TEST(PopupManager, ThePopupOpenedLastIsDrawnOnTop) {
    PopupFixture f;  // built in the order setting, result, rate
    f.Open("rate");
    f.Open("setting");
    // Later siblings are drawn over earlier ones. The popup made first can only be in last place
    // if opening it moved it there.
    EXPECT_EQ(f.Get("setting").gameObject()->GetSiblingIndex(), f.root->childCount() - 1);
}

TEST(PopupManager, UnknownIdLogsAnErrorAndOpensNothing) {
    PopupFixture f;
    f.manager->Show("nope");
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Error);
    EXPECT_EQ(f.capture.lines[0].text, "[PopupController] Popup with id nope does not exist");
    EXPECT_FALSE(f.manager->IsPopupOpen());
    EXPECT_TRUE(f.manager->activePopups.empty());
}

TEST(PopupManager, BackClosesTheTopPopupUnlessItRefuses) {
    PopupFixture f;
    f.Open("setting");
    f.Open("result");
    f.Get("result").canBackClosePopup = false;

    // False stands for the back key. The refusal ends the matter: the call must not pass on to the
    // popup underneath.
    f.manager->Hide(false);
    EXPECT_TRUE(f.Get("result").isShowing);
    EXPECT_EQ(f.OpenIds(), (Strings{"setting", "result"}));

    f.manager->Hide(true);  // the popup's own buttons may close it all the same
    EXPECT_EQ(f.OpenIds(), Strings{"setting"});
    f.manager->Hide(false);
    EXPECT_FALSE(f.manager->IsPopupOpen());
    f.Settle();
    EXPECT_FALSE(f.Get("result").gameObject()->activeSelf());
    EXPECT_FALSE(f.Get("setting").gameObject()->activeSelf());
    EXPECT_TRUE(f.manager->activePopups.empty());

    f.manager->Hide(false);  // nothing open: nothing to do
    EXPECT_TRUE(f.capture.lines.empty());
}

TEST(PopupManager, SkipAddPopupShowsWithoutOpeningTheList) {
    PopupFixture f;
    // Has to be set before the popup is opened, since it decides whether the id goes on the open
    // list.
    f.Get("rate").skipAddPopup = true;
    f.Open("rate");
    EXPECT_TRUE(f.Get("rate").isShowing);
    EXPECT_FALSE(f.manager->IsPopupOpen());
    // On display all the same, so an empty open list does not mean an empty screen.
    EXPECT_EQ(f.manager->activePopups.size(), 1u);

    f.Open("setting");
    f.manager->Hide(false);
    f.manager->Hide(false);  // the back key never reaches it
    f.Settle();
    EXPECT_TRUE(f.Get("rate").isShowing);
    EXPECT_FALSE(f.Get("setting").isShowing);
}

TEST(PopupManager, PopupOpenedTwiceIsListedTwice) {
    // Both ways start from the same two entries of one popup. The button leaves one id behind, so
    // the manager still reports an open popup; the back key leaves none. Either way the callback
    // runs once, not once for each entry.
    struct Case {
        const char* name;
        bool byBackKey;
        Strings left;
    } cases[] = {
        {"its own button removes one entry", false, {"setting"}},
        {"the back key removes both", true, {}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, because the entry left by the button would otherwise be
        // counted in the next one.
        PopupFixture f;
        int first = 0, second = 0;
        f.manager->Show("setting", {}, [&](bool, const PopupData&) { ++first; });
        f.Settle();
        f.manager->Show("setting", {}, [&](bool, const PopupData&) { ++second; });
        EXPECT_EQ(f.OpenIds(), (Strings{"setting", "setting"})) << c.name;

        if (c.byBackKey)
            f.manager->Hide(false);
        else
            f.Get("setting").closeButton->Click();
        EXPECT_EQ(f.OpenIds(), c.left) << c.name;
        EXPECT_EQ(f.manager->IsPopupOpen(), !c.left.empty()) << c.name;
        EXPECT_EQ(first, 0) << c.name;  // the second opening replaced the callback
        EXPECT_EQ(second, 1) << c.name;
    }
}

TEST(PopupManager, HidingRemovesTheNewestEntryOfThePopupOnDisplay) {
    PopupFixture f;
    f.Open("setting");
    f.Open("result");
    // The display list is now setting, result, setting. Taking out the newest match leaves
    // setting, result; taking out the oldest would leave result, setting. The size is 2 both ways,
    // so the order has to be checked too.
    f.manager->Show("setting");  // still showing: listed again, on display twice
    ASSERT_EQ(f.manager->activePopups.size(), 3u);
    f.Get("setting").closeButton->Click();
    ASSERT_EQ(f.manager->activePopups.size(), 2u);
    EXPECT_EQ(f.manager->activePopups[0].get(), &f.Get("setting"));
    EXPECT_EQ(f.manager->activePopups[1].get(), &f.Get("result"));
}

TEST(PopupManager, ClearPopupForgetsTheListButNotTheDisplay) {
    PopupFixture f;
    f.Open("setting");
    // Only the ids are dropped. No closing starts, which is why the popup is still active after
    // the wait.
    f.manager->ClearPopup();
    EXPECT_FALSE(f.manager->IsPopupOpen());
    f.Settle();
    EXPECT_TRUE(f.Get("setting").isShowing);
    EXPECT_TRUE(f.Get("setting").gameObject()->activeSelf());

    f.Open("result");
    // The popup closes although its id is no longer listed, and the id of the other popup must not
    // be taken out in its place.
    f.Get("setting").closeButton->Click();  // finds nothing of its own to remove
    EXPECT_EQ(f.OpenIds(), Strings{"result"});
    f.Settle();
    EXPECT_FALSE(f.Get("setting").gameObject()->activeSelf());
}

TEST(PopupManager, HideByIdClosesThatPopup) {
    PopupFixture f;
    // Silence here says little alone, as the id is a known one; the unknown id further down does
    // log, because by then a popup is open.
    f.manager->Hide("setting");  // nothing open: not even looked up
    EXPECT_TRUE(f.capture.lines.empty());

    f.Open("setting");
    f.Open("result");
    // The popup named lies under another one, so closing by id must not simply take the last
    // entry.
    f.manager->Hide("setting");
    EXPECT_EQ(f.OpenIds(), Strings{"result"});
    f.Settle();
    EXPECT_FALSE(f.Get("setting").isShowing);
    EXPECT_TRUE(f.Get("result").isShowing);

    f.manager->Hide("nope");
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Error);
    EXPECT_EQ(f.capture.lines[0].text, "[PopupController] Popup with id nope does not exist");
    EXPECT_EQ(f.OpenIds(), Strings{"result"});
}

TEST(PopupManager, LooksUpPopupsAndTheirIds) {
    PopupFixture f;
    // Ids are matched by exact case, and a miss gives null.
    EXPECT_EQ(f.manager->GetPopupById("Setting"), nullptr);
    EXPECT_EQ(f.manager->FindNamePopup(&f.Get("rate")), "rate");
    // A null popup is allowed and has the empty string for its name.
    EXPECT_EQ(f.manager->FindNamePopup(nullptr), "");
}
