#pragma once
// An offscreen screen to draw on and read back, and small pictures whose pixels are easy to check.
#include <gtest/gtest.h>

#include <string>

#include "runtime/render/FontLibrary.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile::test {

// A sprite of one flat colour; painted, so it is made at whatever size it is drawn.
inline Sprite SolidSprite(Color c, std::string key = "solid") {
    return Sprite::FromPainter(key, {16, 16}, [c](SDL_Surface& s) {
        const Uint32 p = SDL_MapRGBA(s.format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                     static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255));
        SDL_FillRect(&s, nullptr, p);
    });
}

// Left half red, right half blue: shows turning and mirroring.
inline Sprite HalvesSprite() {
    return Sprite::FromPainter("halves", {16, 16}, [](SDL_Surface& s) {
        SDL_Rect left{0, 0, s.w / 2, s.h}, right{s.w / 2, 0, s.w - s.w / 2, s.h};
        SDL_FillRect(&s, &left, SDL_MapRGBA(s.format, 255, 0, 0, 255));
        SDL_FillRect(&s, &right, SDL_MapRGBA(s.format, 0, 0, 255, 255));
    });
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 3 / 255.f) {
    const bool ok =
        std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ", " << actual.a << ") expected (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

inline Uint8 AlphaAt(const SDL_Surface& s, int x, int y) {
    return static_cast<Uint8>(PixelRow(s, y)[x] >> 24);
}

class RenderTest : public ::testing::Test {
  protected:
    RenderTest() { Frame(); }
    // Ends the frame drawn so far and starts a new one on black.
    void Frame() {
        if (started_) screen.EndFrame();
        started_ = true;
        screen.BeginFrame();
        renderer.Clear(Color::Black());
    }

    SdlContext sdl;
    FontLibrary fonts;
    OffscreenBackend screen{fonts, 200, 100};
    Renderer& renderer = *screen.renderer();

  private:
    bool started_ = false;
};

}  // namespace tritile::test
