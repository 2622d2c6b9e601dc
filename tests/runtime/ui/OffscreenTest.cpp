/*
 * Draws a small canvas through the scene, the layer stack and the offscreen renderer, then reads
 * pixels back to check where things landed. The fixture owns the whole chain; a test builds
 * objects, steps the scene, renders and samples. Pixel rows count downwards from the top, while
 * anchors count upwards from the bottom.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/core/Scene.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

using namespace tritile;

namespace {

// The real software renderer on a 108 x 192 surface: the design size at a tenth.
struct Offscreen {
    Offscreen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        scene.SetScreenSize({108, 192});
    }
    void Render() {
        screen.BeginFrame();
        layers.RenderFrame(screen.target());
    }
    // Allows about five steps of an 8-bit channel for rounding and ignores alpha.
    bool Near(Color a, Color b) const {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }

    // Declaration order matters: the screen is built from fonts and the layers from scene, so
    // those must be constructed first and destroyed last.
    SdlContext sdl;
    FontLibrary fonts;
    OffscreenBackend screen{fonts, 108, 192};
    Scene scene;
    LayerStack layers{scene};
};

}  // namespace

TEST(Offscreen, CanvasDrawsThroughTheLayerStackWhereItsUnitsSay) {
    Offscreen o;
    GameObject* root = o.scene.CreateUIObject("Canvas");
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    GameObject* corner = root->CreateUIChild("corner");  // the lower-left quarter of the design
    corner->rect()->anchorMin = {0, 0};
    corner->rect()->anchorMax = {0.5f, 0.5f};
    // With no size added to the anchors the image fills exactly a quarter: pixels 0 to 54 across
    // and 96 to 192 down.
    corner->rect()->sizeDelta = {};
    corner->AddComponent<Image>()->color = Color::Hex(0xff0000);
    GameObject* label = root->CreateUIChild("label");
    label->rect()->sizeDelta = {1080, 400};
    label->rect()->anchorMin = label->rect()->anchorMax = {0.5f, 1};
    label->rect()->pivot = {0.5f, 1};
    auto* text = label->AddComponent<Text>();
    text->text = "TRITILE";
    text->fontSize = 300;
    text->fontStyle = FontStyle::Bold;
    o.scene.Step(1 / 60.f);
    ASSERT_EQ(o.layers.layerCount(), 1);
    o.Render();

    EXPECT_TRUE(o.Near(o.screen.PixelAt(5, 186), Color::Hex(0xff0000)));  // near the bottom-left corner
    EXPECT_TRUE(o.Near(o.screen.PixelAt(50, 100), Color::Hex(0xff0000)));
    // The next two samples lie just outside the red quarter, one to its right and one above it, so
    // an image that is too big or flipped is noticed.
    EXPECT_TRUE(o.Near(o.screen.PixelAt(60, 150), Color::Black()));
    EXPECT_TRUE(o.Near(o.screen.PixelAt(5, 90), Color::Black()));
    // The label covers the top 40 rows, 400 units at a tenth. The red image starts at row 96, so
    // red pixels counted here can only be letters. A loose count avoids depending on exact glyph
    // shapes.
    int lit = 0;  // the label's letters, along the top
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 108; ++x) lit += o.screen.PixelAt(x, y).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 50);

    // The layer must go at once, without another step.
    root->SetActive(false);
    EXPECT_EQ(o.layers.layerCount(), 0);
}
