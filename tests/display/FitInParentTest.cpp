#include <gtest/gtest.h>

#include "display/BannerClearance.h"
#include "display/CanvasScaleDisplay.h"
#include "display/DeviceScreenChanged.h"
#include "display/FitInParent.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"

using namespace tritile;

namespace {

struct Stage {
    Scene scene;
    GameObject* root;
    GameObject* layer;
    explicit Stage(Vec2 screen) {
        scene.SetScreenSize(screen);
        scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
        root = scene.CreateUIObject("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<CanvasScaleDisplay>();  // follows the height in landscape, as the game's canvases
                                                   // do
        layer = root->CreateUIChild("Screen");
        layer->rect()->Stretch();
    }
};

}  // namespace

// A design taller than its room shrinks until it fits and covers the room again at that scale; one with room
// to spare keeps its size; a room shrunk to nothing leaves a usable scale; the fit follows the room.
TEST(FitInParent, ShrinksADesignThatDoesNotFitAndFollowsItsRoom) {
    Stage stage({1080, 1920});
    GameObject* content = stage.layer->CreateUIChild("Content");
    content->rect()->Stretch();
    auto* fit = content->AddComponent<FitInParent>();
    fit->designSize = {1080, 1600};
    fit->stretch = true;
    stage.scene.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(fit->scale(), 1);
    EXPECT_EQ(content->RectSize(), (Vec2{1080, 1920}));

    stage.layer->rect()->SetOffsetMin({0, 320});   // the room is now 1600 tall: just enough
    stage.layer->rect()->SetOffsetMax({0, -400});  // and now 1200
    stage.scene.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(fit->scale(), 0.75f);
    EXPECT_FLOAT_EQ(content->RectSize().y, 1600);
    EXPECT_FLOAT_EQ(content->RectSize().x, 1440);  // still as wide as the room once scaled

    stage.layer->rect()->SetOffsetMax({0, -1600});
    stage.scene.Step(1 / 60.f);
    EXPECT_GT(fit->scale(), 0);
}

// The banner keeps its height in its overlay's units: a landscape phone's canvas, matched to its height,
// needs nearly twice the clearance of the same phone in portrait.
TEST(BannerClearance, LiftsTheScreenAboveTheBannerOnEveryShape) {
    struct Case {
        Vec2 screen;
        float clearance;
    };
    for (const Case c :
         {Case{{1080, 1920}, 150}, Case{{540, 960}, 150}, Case{{1920, 1080}, 150 * 1920 / 1080.f}}) {
        Stage stage(c.screen);
        auto* lift = stage.layer->AddComponent<BannerClearance>();
        stage.scene.Step(1 / 60.f);
        EXPECT_NEAR(lift->clearance(), c.clearance, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(stage.layer->rect()->offsetMin().y, c.clearance, 0.5f);
    }
    // Turned while running: worked out again.
    Stage stage({1080, 1920});
    auto* lift = stage.layer->AddComponent<BannerClearance>();
    stage.scene.Step(1 / 60.f);
    stage.scene.SetScreenSize({1920, 1080});
    stage.scene.Step(1 / 60.f);
    EXPECT_NEAR(lift->clearance(), 150 * 1920 / 1080.f, 0.5f);
}
