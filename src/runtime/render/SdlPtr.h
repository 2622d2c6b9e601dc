#pragma once
// Owning handles for SDL objects, and creation helpers that turn a null result into an SdlError.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace tritile {

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// Every surface the runtime makes or converts is 32-bit ARGB with straight alpha.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// A fresh surface of the runtime's format, cleared to transparent.
SurfacePtr CreateSurface(int width, int height);
// A copy of `surface` in the runtime's format.
SurfacePtr ConvertSurface(SDL_Surface& surface);
// A texture holding `surface`, alpha blended and smoothly filtered when drawn at another size.
TexturePtr CreateTexture(SDL_Renderer& renderer, SDL_Surface& surface);
// A blank texture of the runtime's format whose pixels may be written in place, filtered and blended alike.
TexturePtr CreateStreamingTexture(SDL_Renderer& renderer, int width, int height);
// Opens a font; a missing file is reported by its path before SDL_ttf is asked.
FontPtr OpenFont(const std::string& path, int pixelSize);

}  // namespace tritile
