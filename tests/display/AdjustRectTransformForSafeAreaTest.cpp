#include <gtest/gtest.h>

#include "display/AdjustRectTransformForSafeArea.h"
#include "display/DeviceScreenChanged.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"

using namespace tritile;

// A layer over the whole canvas keeps each edge's own inset clear, in canvas units, and follows a new screen
// with its new insets; a class's extra offsets come on top.
TEST(AdjustRectTransformForSafeArea, KeepsEachEdgeClearOfItsInset) {
    Scene scene;
    scene.SetScreenSize({1080, 2340});
    scene.SetSafeArea({20, 100, 1080 - 20 - 10, 2340 - 100 - 50});
    scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    GameObject* root = scene.CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();  // follows the width: one pixel a unit at 1080 wide
    GameObject* layer = root->CreateUIChild("Screens");
    layer->rect()->Stretch();
    auto* adjust = layer->AddComponent<AdjustRectTransformForSafeArea>();
    adjust->adjustLarge2.offsetBottom = 5;

    scene.Step(1 / 60.f);
    EXPECT_EQ(layer->rect()->offsetMax(), (Vec2{-10, -100}));
    EXPECT_EQ(layer->rect()->offsetMin(), (Vec2{20, 55}));
    EXPECT_EQ(adjust->heightScreenSafe, 150);

    // Twice the pixels, twice the insets: the same canvas units. A tablet takes no phone's extras.
    scene.SetScreenSize({2160, 2880});
    scene.SetSafeArea({0, 200, 2160, 2880 - 300});
    scene.Step(1 / 60.f);
    EXPECT_EQ(layer->rect()->offsetMax(), (Vec2{0, -100}));
    EXPECT_EQ(layer->rect()->offsetMin(), (Vec2{0, 50}));
}
