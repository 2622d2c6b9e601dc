#pragma once
// Starts SDL's video, SDL_ttf and SDL_image for as long as it lives. Make one at a time, before any window,
// renderer or font, and keep it until they are gone.
namespace tritile {

class SdlContext {
  public:
    SdlContext();  // throws SdlError when a library does not start
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext();

  private:
    bool video_ = false, ttf_ = false, image_ = false;
    void Quit();
};

}  // namespace tritile
