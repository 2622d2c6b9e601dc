/*
 * Opens an SDL window with a renderer and carries each frame from the Renderer to the screen.
 * EndFrame and SavePng both have renderer_ finish its work before they use the SDL renderer
 * directly.
 */
#include "runtime/render/WindowBackend.h"

#include "runtime/render/PngFile.h"
#include "runtime/render/SdlError.h"

namespace tritile {

WindowBackend::WindowBackend(FontLibrary& fonts, int width, int height, const std::string& title) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE));
    if (!window_) ThrowSdlError("cannot open a window");
    sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    accelerated_ = sdl_ != nullptr;
    // The failed first attempt leaves an error message in SDL, cleared so that it is not mistaken
    // for a later one.
    if (!sdl_) {
        SDL_ClearError();
        sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl_) ThrowSdlError("cannot make a renderer for the window");
    renderer_ = std::make_unique<Renderer>(*sdl_, fonts);
}

// In window coordinates, the unit of SDL's mouse events, which need not match the output pixels
// that size() counts.
Vec2 WindowBackend::pointerSpace() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 WindowBackend::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowBackend::EndFrame() {
    renderer_->EndFrame();
    SDL_RenderPresent(sdl_.get());
}

bool WindowBackend::SavePng(const std::string& path) {
    // SDL leaves the back buffer undefined after presenting, so a picture has to be saved before
    // EndFrame.
    renderer_->Flush();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &w, &h);
    SurfacePtr shot = CreateSurface(w, h);
    if (SDL_RenderReadPixels(sdl_.get(), nullptr, kPixelFormat, shot->pixels, shot->pitch) != 0)
        ThrowSdlError("cannot read the window's pixels");
    WritePng(*shot, path);
    return true;
}

}  // namespace tritile
