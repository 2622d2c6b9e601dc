/*
 * Checks the life of a toast: Show sets the text and full alpha, then scene time carries it
 * through a hold and a fade until it hides. The fixture wires panel, group and label by hand and
 * starts with the panel inactive.
 */
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "ui/Toast.h"

using namespace tritile;

namespace {

struct Fixture {
    Scene scene;
    Toast* toast = scene.CreateUIObject("Notices")->AddComponent<Toast>();
    GameObject* panel = toast->gameObject()->CreateUIChild("Panel");
    Fixture() {
        toast->panel = panel;
        toast->group = panel->AddComponent<CanvasGroup>();
        toast->label = panel->AddComponent<Text>();
        panel->SetActive(false);
    }
};

}  // namespace

TEST(Toast, ShowsItsLineHoldsThenFadesAndPutsItselfAway) {
    Fixture f;
    f.toast->Show("Could not save");
    EXPECT_TRUE(f.toast->IsShowing());
    EXPECT_EQ(f.toast->label->text, "Could not save");
    EXPECT_FLOAT_EQ(f.toast->group->alpha, 1);
    EXPECT_FALSE(f.toast->group->blocksRaycasts) << "play goes on under it";
    // 3.1 seconds lands inside the fade; the further 0.6 passes its end.
    f.scene.Advance(3.1f);
    const float fading = f.toast->group->alpha;
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    f.scene.Advance(0.6f);
    EXPECT_FALSE(f.toast->IsShowing());
}

TEST(Toast, ShowingAgainStartsItsTimeAfresh) {
    Fixture f;
    f.toast->Show("first");
    f.scene.Advance(3.3f);
    f.toast->Show("second");
    EXPECT_FLOAT_EQ(f.toast->group->alpha, 1);
    // Had the second Show kept the old clock, 6.3 seconds would have passed and the toast would be
    // gone.
    f.scene.Advance(3);
    EXPECT_TRUE(f.toast->IsShowing());
    EXPECT_FLOAT_EQ(f.toast->group->alpha, 1);
    EXPECT_EQ(f.toast->label->text, "second");
    f.scene.Advance(1);
    EXPECT_FALSE(f.toast->IsShowing());
}
