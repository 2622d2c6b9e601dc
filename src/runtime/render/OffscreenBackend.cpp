/*
 * Draws frames in software into a surface in memory. Resize builds a chain of surface, SDL
 * renderer and Renderer, each drawing into the one before; PixelAt and SavePng read the surface
 * through Pixels(), which plays pending draws first.
 */
#include "runtime/render/OffscreenBackend.h"

#include <stdexcept>

#include "runtime/render/PngFile.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

OffscreenBackend::OffscreenBackend(FontLibrary& fonts, int width, int height) : fonts_(fonts) {
    Resize(width, height);
}

void OffscreenBackend::Resize(int width, int height) {
    // Torn down from the user to the used: the Renderer's textures belong to the SDL renderer,
    // which draws into the surface replaced below.
    renderer_.reset();
    sdl_.reset();
    surface_ = CreateSurface(width, height);
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_) ThrowSdlError("cannot make a software renderer");
    renderer_ = std::make_unique<Renderer>(*sdl_, fonts_);
}

Vec2 OffscreenBackend::size() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

void OffscreenBackend::EndFrame() {
    renderer_->EndFrame();
    SDL_RenderFlush(sdl_.get());
}

const SDL_Surface& OffscreenBackend::Pixels() {
    // Draw calls are held back and batched; the surface holds them only once they are flushed.
    renderer_->Flush();
    SDL_RenderFlush(sdl_.get());
    return *surface_;
}

Color OffscreenBackend::PixelAt(int x, int y) {
    const SDL_Surface& s = Pixels();
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) throw std::out_of_range("pixel outside the surface");
    const Uint32 p = PixelRow(s, y)[x];
    // Unpacks ARGB with alpha in the top byte: 0x80FF0000 gives red 1, green and blue 0, alpha
    // about 0.502.
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

bool OffscreenBackend::SavePng(const std::string& path) {
    // Called for its flush alone; it returns the same surface_ written next.
    Pixels();
    WritePng(*surface_, path);
    return true;
}

}  // namespace tritile
