/*
 * Drives a back button through a real screen manager and reads the result from its CanvasGroup and
 * from the manager's back stack. The button listens to screen switches: leaving the home screen
 * fades it in, returning there fades it out, and a switch between two other screens leaves it
 * alone. Taps are turned on or off at the start of a fade, so the tests check interactable before
 * advancing time and alpha after it.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "runtime/ui/Button.h"
#include "ui/ScreenBackButton.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct BackButtonFixture : ScreenFixture {
    BackButtonFixture() {
        GameObject* object = scene.CreateUIObject("Back");
        button = object->AddComponent<Button>();
        back = object->AddComponent<ScreenBackButton>();
        back->scene = "menu";
        back->alphaStart = 0;  // starts on the home screen, where there is nowhere to go back to
        // Runs the first frame last, once the target screen and the starting alpha are set on the
        // component.
        Start();
    }
    const CanvasGroup& Group() const { return *back->GetComponent<CanvasGroup>(); }
    Button* button = nullptr;
    ScreenBackButton* back = nullptr;
};

}  // namespace

TEST(ScreenBackButton, ClickGoesBackToItsScreen) {
    BackButtonFixture f;
    EXPECT_EQ(f.Group().alpha, 0);
    f.manager->Show("levels");
    f.manager->Show("game");
    f.button->Click();
    EXPECT_EQ(f.manager->CurrentScreenId(), "menu");
    // The two switches stacked menu and levels; going back drops the newest, levels, and adds
    // nothing for game.
    EXPECT_EQ(f.manager->backStack, std::vector<std::string>{"menu"});
}

TEST(ScreenBackButton, FadesInLeavingHomeAndOutReturningThere) {
    BackButtonFixture f;
    const float fade = f.back->fadeDuration;

    f.manager->Show("levels");
    EXPECT_EQ(f.Group().alpha, 0);
    EXPECT_TRUE(f.Group().interactable);
    f.scene.Advance(fade);
    EXPECT_EQ(f.Group().alpha, 1);

    f.manager->Show("game");  // neither end is home: the button stays as it is
    f.scene.Step(kFrame);
    EXPECT_EQ(f.Group().alpha, 1);
    EXPECT_TRUE(f.Group().interactable);

    f.manager->Show("menu");
    EXPECT_EQ(f.Group().alpha, 1);
    EXPECT_FALSE(f.Group().interactable);
    f.scene.Advance(fade / 2);
    // Half way through, a cubic ease-out has covered 1 - 0.5^3 = 0.875 of the fade, which leaves
    // an alpha of 0.125.
    EXPECT_NEAR(f.Group().alpha, 0.125f, 0.01f);  // eased out: mostly gone by half time
    f.scene.Advance(fade / 2);
    EXPECT_EQ(f.Group().alpha, 0);
    EXPECT_FALSE(f.button->IsInteractable());
}
