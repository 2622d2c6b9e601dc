/*
 * Draws an open popup into an offscreen picture and compares single pixels with the colours of its
 * look, then asks the event system what lies under a tap in the corner. The popup has to be
 * registered before the first step, and shown and given time to settle before the frame is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PopupFixture.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Allows about 7 levels of 255 in each colour channel for blending and rounding; alpha is not
// compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

}  // namespace

// A white screen under an open popup, drawn by the software renderer at a tenth of the design size.
TEST(PopupDraw, PanelSitsOverADimmedScreenThatTakesNoTaps) {
    // The last argument 0 keeps a driver already chosen in the environment. SDL reads the variable
    // when video starts, so this comes before the context.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlContext sdl;
    FontLibrary fonts;
    OffscreenBackend screen{fonts, 108, 192};
    Scene scene;
    LayerStack layers{scene};
    scene.SetScreenSize({108, 192});
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

    GameObject* canvasObject = scene.CreateUIObject("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    GameObject* background = canvasObject->CreateUIChild("Screen");
    background->rect()->Stretch();
    background->AddComponent<Image>()->color = Color::White();
    auto* manager = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
    TestPopup* popup = TestPopup::Make(*canvasObject, "setting");
    manager->popupInfos.push_back({"setting", popup});
    scene.Step(kPopupFrame);

    manager->Show("setting");
    // Lets the entrance end, as colours read during it could be in between.
    scene.Advance(0.5f);
    screen.BeginFrame();
    layers.RenderFrame(screen.target());

    // Black of opacity a over white leaves 1 - a in each channel; an opacity of 0.6 would give
    // 0.4.
    const float dimmed = 1 - PopupLook{}.dim.a;
    EXPECT_TRUE(Near(screen.PixelAt(3, 3), Color{dimmed, dimmed, dimmed, 1}));
    EXPECT_TRUE(Near(screen.PixelAt(54, 80), PopupLook{}.panelTop));   // the panel's upper middle
    EXPECT_TRUE(Near(screen.PixelAt(54, 116), Color::Hex(0x3fa34d)));  // the close button
    auto* events = scene.FindComponent<EventSystem>();
    EXPECT_EQ(events->Raycast({3, 3})->gameObject()->name, PopupFrame::kBackdrop);
}
