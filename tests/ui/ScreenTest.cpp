/*
 * Tests a screen's own show and hide transitions without a manager, calling Show and Hide
 * directly. Each transition puts its start value in place within the call, moves it as the scene
 * advances, and settles the CanvasGroup at its end. Showing lets taps through from the start,
 * while an animated hide keeps the screen blocking until it has finished. Position and alpha are
 * shared by both directions, so a show that interrupts a hide has to undo what the hide left.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"

using namespace tritile;
using namespace tritile::test;
using Type = TransitionInfo::Type;

namespace {

// The scene owns the screen, which starts with MakeScreen's transitions: a fade in and a swipe
// out.
struct Lone {
    Lone() { screen = MakeScreen(scene, "lone"); }
    const CanvasGroup& Group() const { return *screen->CG(); }
    float X() const { return screen->RectT()->anchoredPosition.x; }
    Scene scene;
    RecordingScreen* screen;
};

}  // namespace

TEST(Screen, SwipeRunsBetweenTheEdgeAndTheRestPosition) {
    // Forward switches move to the left: a show runs from 1080 to 0 and a hide from 0 to -1080.
    // The back flag turns the sign round. The from and to values are anchored x positions.
    struct Case {
        bool show, back;
        float from, to;
    } cases[] = {
        {true, false, kScreenWidth, 0},
        {true, true, -kScreenWidth, 0},
        {false, false, 0, -kScreenWidth},
        {false, true, 0, kScreenWidth},
    };
    for (const Case& c : cases) {
        Lone l;
        // A reference, so that the assignment below changes the transition of the screen itself,
        // and just the one this case runs.
        TransitionInfo& info = c.show ? l.screen->showTransition : l.screen->hideTransition;
        info = Transition(Type::Swipe, 0.5f);
        if (c.show)
            l.screen->Show(c.back, false);
        else
            l.screen->Hide(c.back, false);
        EXPECT_EQ(l.X(), c.from) << c.show << c.back;  // applied from the first frame
        l.scene.Advance(0.25f);
        // The swipe is linear, so half of its 0.5 seconds gives the midpoint: 540 for a forward
        // show.
        EXPECT_NEAR(l.X(), (c.from + c.to) / 2, 0.01f) << c.show << c.back;
        l.scene.Advance(0.25f);
        EXPECT_EQ(l.X(), c.to) << c.show << c.back;
        // Both swipes keep the screen opaque while it moves; only the end of a hide blanks it.
        EXPECT_EQ(l.Group().alpha, c.show ? 1.f : 0.f) << c.show << c.back;
        EXPECT_EQ(l.Group().interactable, c.show) << c.show << c.back;
    }
}

TEST(Screen, FadeShowsFromClearAndHidesToPassive) {
    Lone l;
    l.screen->hideTransition = Transition(Type::Fade, 0.5f);
    l.screen->Show(false, false);
    EXPECT_EQ(l.Group().alpha, 0);
    EXPECT_TRUE(l.Group().interactable);  // a showing screen takes taps at once
    // Longer than the default fade in of 0.3 seconds, so the show is over before the hide starts.
    l.scene.Advance(0.5f);
    EXPECT_EQ(l.Group().alpha, 1);

    l.screen->Hide(false, false);
    EXPECT_EQ(l.Group().alpha, 1);
    l.scene.Advance(0.25f);
    EXPECT_NEAR(l.Group().alpha, 0.5f, 0.01f);
    // Half faded, the screen still catches taps; it lets them through to what lies behind once the
    // fade has ended.
    EXPECT_TRUE(l.Group().blocksRaycasts);
    l.scene.Advance(0.25f);
    EXPECT_EQ(l.Group().alpha, 0);
    EXPECT_FALSE(l.Group().interactable);
    EXPECT_FALSE(l.Group().blocksRaycasts);
    EXPECT_EQ(l.X(), 0);
}

TEST(Screen, ImmediateHideIsInvisibleAndPassiveInTheSameFrame) {
    TransitionInfo still;
    still.animate = false;
    // The immediate flag must override both animated kinds, and it must make no difference to a
    // transition that does not animate.
    for (const TransitionInfo& hide : {Transition(Type::Fade, 0.5f), Transition(Type::Swipe, 0.5f), still}) {
        Lone l;
        l.screen->hideTransition = hide;
        l.scene.Step(kFrame);
        l.screen->Hide(false, true);
        EXPECT_EQ(l.Group().alpha, 0) << static_cast<int>(hide.animationType) << hide.animate;
        EXPECT_FALSE(l.Group().interactable);
        EXPECT_FALSE(l.Group().blocksRaycasts);
        // Later frames must not bring the screen back, for instance by playing the transition that
        // was skipped.
        l.scene.Advance(0.1f);
        EXPECT_EQ(l.Group().alpha, 0);
        EXPECT_FALSE(l.Group().interactable);
    }
}

TEST(Screen, OnTransitionIsRaisedAtTheStartAnimatedOrNot) {
    for (bool animate : {false, true}) {
        Lone l;
        int shown = 0, hidden = 0;
        l.screen->showTransition.animate = l.screen->hideTransition.animate = animate;
        l.screen->showTransition.onTransition.AddListener([&] { ++shown; });
        l.screen->hideTransition.onTransition.AddListener([&] { ++hidden; });

        // No frame is stepped in this test, so the counts prove that the event is raised inside
        // the call and does not wait for the transition to run or end.
        l.screen->Hide(false, false);
        EXPECT_EQ(hidden, 1) << animate;
        EXPECT_EQ(shown, 0) << animate;
        if (!animate) {
            EXPECT_EQ(l.Group().alpha, 0);  // switched off at once
        }
        l.screen->Show(false, false);
        EXPECT_EQ(shown, 1) << animate;
        if (!animate) {
            EXPECT_EQ(l.Group().alpha, 1);
        }
    }
}

TEST(Screen, ShowCuttingAHideShortLeavesTheScreenInPlaceAndVisible) {
    Lone l;  // fades in, swipes out
    l.screen->Hide(false, false);
    l.scene.Advance(0.1f);
    // A third of the 0.3 second swipe is done, so the screen is about 360 to the left.
    ASSERT_LT(l.X(), 0);
    // This show is a fade, which does not move the screen by itself. The position has to be put
    // back when the hide is cut short, or the screen would fade in off centre.
    l.screen->Show(true, false);
    l.scene.Advance(1);
    EXPECT_EQ(l.X(), 0);
    EXPECT_EQ(l.Group().alpha, 1);
    EXPECT_TRUE(l.Group().interactable);
}

TEST(Screen, AnUnknownAnimationTypeOnlyMakesTheScreenVisible) {
    Lone l;
    // A value outside the enum's named types. No animation runs for it, so the hide never reaches
    // an end that would blank the screen.
    l.screen->hideTransition.animationType = static_cast<Type>(7);
    l.screen->Hide(false, false);
    l.scene.Advance(1);
    EXPECT_EQ(l.Group().alpha, 1);
    EXPECT_EQ(l.X(), 0);
}
