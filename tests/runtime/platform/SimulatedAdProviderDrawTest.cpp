/*
 * Renders the simulated ads offscreen over a flat red game canvas and checks single pixels to
 * learn which layer ends up on top. The fixture builds the scene, a render target of the tested
 * size and the ad provider; Shoot then steps the scene, renders it, saves a picture and returns
 * one pixel. The test walks a single scene through its states in order: no ad, banner,
 * interstitial, rewarded video.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/core/Scene.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"

using namespace tritile;

namespace {

// Allows a difference of 4 steps out of 255 in each of red, green and blue; alpha is not compared.
bool Near(Color a, Color b) {
    const float t = 4 / 255.f;
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// The overlay drawn over a game screen of flat red, at a phone's and a tablet's shape. Writes a PNG of each
// state into the build tree to look at.
class SimulatedAdDrawing : public testing::TestWithParam<Vec2> {
  protected:
    SimulatedAdDrawing() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    void SetUp() override {
        const Vec2 size = GetParam();
        screen =
            std::make_unique<OffscreenBackend>(fonts, static_cast<int>(size.x), static_cast<int>(size.y));
        scene.SetScreenSize(size);
        scene.Provide<DrawTarget>(&screen->target());
        GameObject* game = scene.CreateUIObject("GameCanvas");
        game->AddComponent<Canvas>()->sortingOrder = 100;
        GameObject* board = game->CreateUIChild("Board");
        board->rect()->Stretch();
        board->AddComponent<Image>()->color = Color::Hex(0xFF0000);
        ads = scene.CreateObject("Ads")->AddComponent<SimulatedAdProvider>();
        ads->interstitialsHeldBack = 0;  // each card on its first request, to be drawn
        ads->StartAds();
    }

    Color Shoot(const std::string& name, Vec2 fraction) {
        scene.Step(1 / 60.f);
        screen->BeginFrame();
        layers.RenderFrame(screen->target());
        const auto dir = std::filesystem::path(TRITILE_TEST_OUTPUT) / "ads";
        std::filesystem::create_directories(dir);
        const Vec2 size = GetParam();
        screen->SavePng((dir / (name + "-" + std::to_string(static_cast<int>(size.x)) + "x" +
                                std::to_string(static_cast<int>(size.y)) + ".png"))
                            .string());
        // Fractions let one test serve both sizes: {0.5, 0.99} on 1080x1920 reads pixel (540,
        // 1900). They must stay below 1, since 1 would land just past the last pixel.
        const Color pixel =
            screen->PixelAt(static_cast<int>(fraction.x * size.x), static_cast<int>(fraction.y * size.y));
        screen->EndFrame();
        return pixel;
    }

    SdlContext sdl;
    FontLibrary fonts;
    Scene scene;
    LayerStack layers{scene};
    std::unique_ptr<OffscreenBackend> screen;
    SimulatedAdProvider* ads = nullptr;
};

}  // namespace

TEST_P(SimulatedAdDrawing, DrawsEachAdAboveTheGame) {
    const Color red = Color::Hex(0xFF0000);
    // The strip's place is red before any banner, so the colour found there next comes from the
    // banner.
    EXPECT_TRUE(Near(Shoot("none", {0.5f, 0.99f}), red));

    ads->ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    EXPECT_TRUE(Near(Shoot("banner", {0.02f, 0.995f}), Color::Hex(0x263238)));
    EXPECT_TRUE(Near(Shoot("banner", {0.5f, 0.5f}), red));

    ads->ShowInterstitialAd();
    EXPECT_TRUE(Near(Shoot("interstitial", {0.5f, 0.35f}), Color::Hex(0xFAFAFA)));  // the card
    const Color dimmed = Shoot("interstitial", {0.5f, 0.1f});                       // the backdrop
    // Full red is 1 and an opaque black backdrop would give 0, so a value in between shows the
    // game through the dimming.
    EXPECT_GT(dimmed.r, 0.1f);
    EXPECT_LT(dimmed.r, 0.5f);
    // Both cards have the same colour, so the interstitial must be gone for the next pixel to
    // prove that the rewarded card is drawn.
    ads->interstitialCloseButton()->Click();

    ads->ShowRewardedAd([](bool) {});
    EXPECT_TRUE(Near(Shoot("rewarded", {0.5f, 0.35f}), Color::Hex(0xFAFAFA)));
}

INSTANTIATE_TEST_SUITE_P(Screens, SimulatedAdDrawing, testing::Values(Vec2{1080, 1920}, Vec2{1536, 2048}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             // Gives names such as 1080x1920, because GoogleTest accepts only
                             // letters, digits and underscores here.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });
