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

// The scaler it divides the insets by is found once; each change to who scales it shows the next frame.
TEST(AdjustRectTransformForSafeArea, FollowsTheScalerAboveItAsTheTreeChanges) {
    struct Case {
        const char* change;
        void (*apply)(Scene&, GameObject& root, GameObject& layer);
        float top;  // the layer's top offset the next frame: 100 pixels in canvas units
    };
    const Case cases[] = {
        {"the scaler is destroyed",
         [](Scene&, GameObject& r, GameObject&) { r.GetComponent<CanvasScaler>()->Destroy(); }, -100},
        {"a nearer scaler comes on the layer",
         [](Scene&, GameObject&, GameObject& l) {
             l.AddComponent<CanvasScaler>()->referenceResolution = {270, 480};
         },
         -25},
        {"the layer moves under another canvas",
         [](Scene& s, GameObject&, GameObject& l) {
             GameObject* other = s.CreateUIObject("Other");
             other->AddComponent<CanvasScaler>()->referenceResolution = {270, 480};
             other->AddComponent<Canvas>();
             l.SetParent(other, false);
         },
         -25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scene scene;
        scene.SetScreenSize({1080, 2340});
        scene.SetSafeArea({0, 100, 1080, 2340 - 100});
        scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
        GameObject* root = scene.CreateUIObject("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->referenceResolution = {540, 1170};  // two pixels a unit
        GameObject* layer = root->CreateUIChild("Screens");
        layer->rect()->Stretch();
        layer->AddComponent<AdjustRectTransformForSafeArea>();
        scene.Step(1 / 60.f);
        ASSERT_EQ(layer->rect()->offsetMax().y, -50);
        c.apply(scene, *root, *layer);
        scene.Step(1 / 60.f);
        EXPECT_EQ(layer->rect()->offsetMax().y, c.top);
    }
}
