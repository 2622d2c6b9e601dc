/*
 * Creates SDL objects already held by their owning handles. Each helper checks for null and throws
 * SdlError, so callers need not test what they receive.
 */
#include "runtime/render/SdlPtr.h"

#include <filesystem>

#include "runtime/render/SdlError.h"

namespace tritile {

void ThrowSdlError(std::string_view what) {
    std::string message(what);
    message += ": ";
    message += SDL_GetError();
    // The text is already copied into the message; clearing it keeps a later failure from
    // reporting this one.
    SDL_ClearError();
    throw SdlError(message);
}

SurfacePtr CreateSurface(int width, int height) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat));
    if (!s)
        ThrowSdlError("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

SurfacePtr ConvertSurface(SDL_Surface& surface) {
    SurfacePtr s(SDL_ConvertSurfaceFormat(&surface, kPixelFormat, 0));
    if (!s) ThrowSdlError("cannot convert a surface");
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

TexturePtr CreateTexture(SDL_Renderer& renderer, SDL_Surface& surface) {
    TexturePtr t(SDL_CreateTextureFromSurface(&renderer, &surface));
    if (!t) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    // Set on the texture itself, so SDL's global scale quality hint does not decide it.
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

TexturePtr CreateStreamingTexture(SDL_Renderer& renderer, int width, int height) {
    TexturePtr t(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!t) ThrowSdlError("cannot create a texture");
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    return t;
}

FontPtr OpenFont(const std::string& path, int pixelSize) {
    std::error_code ec;
    // With an error_code the check returns false instead of throwing its own exception, so an
    // unreadable path also ends as an SdlError. No SDL call has failed yet, so SDL's error text is
    // left out.
    if (!std::filesystem::is_regular_file(path, ec)) throw SdlError("font file not found: " + path);
    FontPtr f(TTF_OpenFont(path.c_str(), pixelSize));
    if (!f) ThrowSdlError("cannot open font " + path);
    return f;
}

}  // namespace tritile
