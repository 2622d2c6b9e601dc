#pragma once
// The software renderer on a surface of its own: headless runs, screenshots and tests. It draws exactly what
// the window would show.
#include <memory>
#include <string>

#include "runtime/render/RenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlPtr.h"

namespace tritile {

class OffscreenBackend : public RenderBackend {
  public:
    OffscreenBackend(FontLibrary& fonts, int width, int height);

    DrawTarget& target() override { return *renderer_; }
    Vec2 size() const override;
    void BeginFrame() override { renderer_->BeginFrame(); }
    void EndFrame() override;
    bool SavePng(const std::string& path) override;

    // A new surface of another size; the caches start empty.
    void Resize(int width, int height);
    // A pixel of the frame drawn so far.
    Color PixelAt(int x, int y);
    // The frame drawn so far.
    const SDL_Surface& Pixels();

    Renderer* renderer() override { return renderer_.get(); }

  private:
    FontLibrary& fonts_;
    SurfacePtr surface_;
    RendererPtr sdl_;
    std::unique_ptr<Renderer> renderer_;  // after sdl_: its textures go first
};

}  // namespace tritile
