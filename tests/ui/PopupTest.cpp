#include <gtest/gtest.h>

#include <any>
#include <string>

#include "PopupFixture.h"
#include "ui/UIAnimation.h"

using namespace tritile;
using namespace tritile::test;
using AnimType = Popup::AnimType;

namespace {

struct Look {
    float alpha;
    Vec2 scale, position;
};

Look Take(Popup& p) {
    const GameObject& panel = *p.animContainer.get();
    return {p.CG()->alpha, {panel.localScale().x, panel.localScale().y}, panel.rect()->anchoredPosition};
}

}  // namespace

// Each entrance at the frame that opens the popup and once it has run its animDuration, on a 1080 x 1920
// screen with the panel resting at (10, 20). The second round, after a full close, must look the same.
TEST(Popup, EntrancesStartAndEndWhereTheirTypeSays) {
    struct Case {
        AnimType type;
        Look start;
    } cases[] = {
        {AnimType::Fade, {0, {1, 1}, {10, 20}}},
        {AnimType::Zoom, {0, {0, 0}, {10, 20}}},
        {AnimType::LeftToRight, {1, {1, 1}, {10 - 1080, 20}}},
        {AnimType::RightToLeft, {1, {1, 1}, {10 + 1080, 20}}},
        {AnimType::TopToBottom, {1, {1, 1}, {10, 20 + 1920}}},
        {AnimType::BottomToTop, {1, {1, 1}, {10, 20 - 1920}}},
    };
    for (const Case& c : cases) {
        PopupFixture f;
        f.scene.SetScreenSize({1080, 1920});
        TestPopup& p = f.Get("setting");
        p.animType = c.type;
        p.animDuration = 0.4f;
        p.animContainer->rect()->anchoredPosition = {10, 20};
        const int type = static_cast<int>(c.type);
        for (int round = 0; round < 2; ++round) {
            f.manager->Show("setting");
            const Look start = Take(p);
            EXPECT_EQ(start.alpha, c.start.alpha) << type << " round " << round;
            EXPECT_EQ(start.scale, c.start.scale) << type << " round " << round;
            EXPECT_EQ(start.position, c.start.position) << type << " round " << round;

            f.scene.Advance(0.4f - kPopupFrame);
            EXPECT_TRUE(p.isPlayingAnimation) << type;
            f.scene.Step(kPopupFrame);
            EXPECT_FALSE(p.isPlayingAnimation) << type;
            const Look end = Take(p);
            EXPECT_EQ(end.alpha, 1) << type << " round " << round;
            EXPECT_EQ(end.scale, Vec2(1, 1)) << type << " round " << round;
            EXPECT_EQ(end.position, Vec2(10, 20)) << type << " round " << round;

            p.Hide(false);
            f.Settle();
            ASSERT_FALSE(p.isShowing);
        }
    }
}

TEST(Popup, ZoomScalesThePanelAlongItsCurve) {
    PopupFixture f;
    TestPopup& p = f.Get("setting");
    p.animType = AnimType::Zoom;
    p.animDuration = 0.5f;
    p.animCurve = AnimationCurve::Linear(0, 0, 1, 2);  // a curve that ends at 2: the scale follows it
    f.manager->Show("setting");
    f.scene.Advance(0.25f);
    EXPECT_NEAR(p.animContainer->localScale().x, 1, 0.01f);
    EXPECT_NEAR(p.animContainer->localScale().y, 1, 0.01f);
    f.scene.Advance(0.25f);
    EXPECT_EQ(p.animContainer->localScale().x, 2);
}

// A close asked for while the popup enters (its own button, or the back key) plays the entrance to its end
// and then closes it: it never stays on screen after its id has left the open list.
TEST(Popup, ClosingDuringItsEntranceEndsTheEntranceThenCloses) {
    for (const bool byBackKey : {false, true}) {
        PopupFixture f;
        int closed = 0;
        f.manager->Show("setting", {}, [&](bool, const PopupData&) { ++closed; });
        f.scene.Step(kPopupFrame);
        ASSERT_TRUE(f.Get("setting").isPlayingAnimation);
        if (byBackKey)
            f.manager->Hide(false);
        else
            f.Get("setting").Hide(false);
        EXPECT_EQ(closed, 1) << byBackKey;
        EXPECT_FALSE(f.Get("setting").isPlayingAnimation);
        EXPECT_EQ(f.Get("setting").animContainer->localScale().x, 1) << "the zoom is at its end";
        EXPECT_TRUE(f.OpenIds().empty());
        f.Settle();
        EXPECT_FALSE(f.Get("setting").isShowing) << byBackKey;
        EXPECT_FALSE(f.Get("setting").gameObject()->activeSelf()) << byBackKey;
    }
}

// Once it is leaving, a second tap on its button does nothing: the button's action ran once.
TEST(Popup, ItsButtonsTakeNoTapWhileItLeaves) {
    PopupFixture f;
    int closed = 0;
    f.manager->Show("setting", {}, [&](bool, const PopupData&) { ++closed; });
    f.Settle();
    f.Get("setting").closeButton->Click();
    f.scene.Step(kPopupFrame);
    EXPECT_TRUE(f.Get("setting").isShowing);  // fading out
    f.Get("setting").closeButton->Click();
    EXPECT_EQ(closed, 1);
}

TEST(Popup, HideReportsAndFadesOut) {
    struct Case {
        bool visibleObject;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        PopupFixture f;
        bool wasCancelled = false;
        PopupData out;
        f.manager->Show("result", {}, [&](bool cancelled, const PopupData& data) {
            wasCancelled = cancelled;
            out = data;
        });
        f.Settle();
        TestPopup& p = f.Get("result");
        p.Hide(true, {std::string("next")}, c.visibleObject);

        EXPECT_TRUE(wasCancelled);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(std::any_cast<std::string>(out[0]), "next");
        EXPECT_FALSE(f.manager->IsPopupOpen());
        EXPECT_TRUE(f.manager->activePopups.empty());
        EXPECT_TRUE(p.isShowing);  // leaving
        EXPECT_EQ(p.CG()->alpha, 1);
        f.scene.Advance(p.animDuration / 2);
        EXPECT_NEAR(p.CG()->alpha, 0.125f, 0.01f);  // eased out
        f.scene.Advance(p.animDuration / 2);
        EXPECT_EQ(p.CG()->alpha, 0);
        EXPECT_FALSE(p.isShowing);
        EXPECT_EQ(p.gameObject()->activeSelf(), c.visibleObject);
    }
}

TEST(Popup, AnUnknownEntranceLeavesThePopupClosable) {
    PopupFixture f;
    TestPopup& p = f.Get("setting");
    p.animType = static_cast<AnimType>(9);
    f.manager->Show("setting");
    EXPECT_FALSE(p.isPlayingAnimation);
    p.closeButton->Click();
    f.Settle();
    EXPECT_FALSE(p.isShowing);
}

TEST(Popup, HidingAPopupThatIsNotShowingIsIgnored) {
    PopupFixture f;
    int closed = 0;
    f.Get("rate").callback = [&](bool, const PopupData&) { ++closed; };
    f.Get("rate").Hide(false);
    f.scene.Step(kPopupFrame);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(f.Get("rate").gameObject()->activeSelf());
}

TEST(Popup, OpeningAgainWhileShowingOnlyReplacesTheCallback) {
    PopupFixture f;
    TestPopup& p = f.Get("setting");
    f.manager->Show("setting", {1});
    f.scene.Step(kPopupFrame);
    const float alpha = p.CG()->alpha;
    f.manager->Show("setting", {2});
    EXPECT_EQ(std::any_cast<int>(p.shownWith[0]), 1);  // not shown again
    EXPECT_EQ(p.actions, 1);
    EXPECT_EQ(p.CG()->alpha, alpha);  // its entrance goes on
}

// Opened again while it fades out (a second press of the back key on the board), it comes back whole: it
// stays on display as long as the open list names it, with its entrance played again and its new data.
TEST(Popup, OpeningAgainWhileItLeavesShowsItAgain) {
    for (const AnimType type :
         {AnimType::Fade, AnimType::Zoom, AnimType::LeftToRight, AnimType::BottomToTop}) {
        PopupFixture f;
        TestPopup& p = f.Get("setting");
        p.animType = type;
        f.Open("setting");
        p.Hide(false);
        f.scene.Advance(p.animDuration / 2);
        ASSERT_TRUE(p.isShowing);  // leaving
        int closed = 0;
        f.manager->Show("setting", {2}, [&](bool, const PopupData&) { ++closed; });
        f.Settle();
        const int shown = static_cast<int>(type);
        EXPECT_TRUE(p.isShowing) << shown;
        EXPECT_TRUE(p.gameObject()->activeSelf()) << shown;
        EXPECT_EQ(p.CG()->alpha, 1) << shown;
        EXPECT_TRUE(p.CG()->interactable) << shown;
        ASSERT_FALSE(p.shownWith.empty());
        EXPECT_EQ(std::any_cast<int>(p.shownWith[0]), 2) << shown;
        EXPECT_EQ(f.OpenIds(), (std::vector<std::string>{"setting"})) << shown;
        p.closeButton->Click();
        f.Settle();
        EXPECT_EQ(closed, 1) << shown;
        EXPECT_FALSE(p.isShowing) << shown;
        EXPECT_TRUE(f.OpenIds().empty()) << shown;
    }
}
