/*
 * Starts the three libraries in turn and records each success in a flag, so Quit, which serves
 * both a failed constructor and the destructor, stops only what was started, in reverse order.
 */
#include "runtime/render/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "runtime/render/SdlError.h"

namespace tritile {

SdlContext::SdlContext() {
    try {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot start SDL video");
        video_ = true;
        if (TTF_Init() != 0) ThrowSdlError("cannot start SDL_ttf");
        ttf_ = true;
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) ThrowSdlError("cannot start SDL_image");
        image_ = true;
    } catch (...) {
        Quit();  // the destructor does not run for a half-made object
        throw;
    }
}

SdlContext::~SdlContext() {
    Quit();
}

void SdlContext::Quit() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With the flags cleared, a second call does nothing.
    image_ = ttf_ = video_ = false;
}

}  // namespace tritile
