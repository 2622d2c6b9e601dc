/*
 * Opens a real window under SDL, draws a frame, reads it back through a PNG and then resizes the
 * window. Drawing and SavePng both happen between BeginFrame and EndFrame.
 */
#include <SDL_image.h>

#include <filesystem>

#include "RenderFixture.h"
#include "runtime/render/WindowBackend.h"

using namespace tritile;
using namespace tritile::test;

// Under the dummy video driver there is no GPU: the window falls back to the software renderer.
TEST(WindowBackend, OpensAResizableWindowAndFollowsItsSize) {
    SdlContext sdl;
    FontLibrary fonts;
    WindowBackend window(fonts, 200, 100);
    EXPECT_STREQ(SDL_GetWindowTitle(&window.window()), "Tritile");
    EXPECT_NE(SDL_GetWindowFlags(&window.window()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_EQ(window.size(), (Vec2{200, 100}));

    window.BeginFrame();
    window.target().Clear(Color::Black());
    window.target().DrawSprite(SolidSprite({1, 0, 0, 1}), {0, 0, 100, 100}, Color::White());
    const auto path = std::filesystem::path(::testing::TempDir()) / "render_window.png";
    ASSERT_TRUE(window.SavePng(path.string()));
    window.EndFrame();
    SurfacePtr shot(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(shot);
    SurfacePtr pixels = ConvertSurface(*shot);
    // Opaque red inside the 100-pixel sprite; x = 150 below is to its right and shows the cleared
    // black.
    EXPECT_EQ(PixelRow(*pixels, 50)[50], 0xFFFF0000u);
    EXPECT_EQ(PixelRow(*pixels, 50)[150], 0xFF000000u);
    std::filesystem::remove(path);
    EXPECT_EQ(window.renderer()->spriteCache().entryCount(), 1);

    SDL_SetWindowSize(&window.window(), 300, 150);
    // The resize has to pass through SDL's event queue, and the new size is checked only once
    // another frame has begun.
    SDL_PumpEvents();
    window.BeginFrame();
    EXPECT_EQ(window.size(), (Vec2{300, 150}));
    EXPECT_EQ(window.target().size(), (Vec2{300, 150}));
    EXPECT_EQ(window.renderer()->spriteCache().entryCount(), 0);  // made for the old size
    window.EndFrame();
}
