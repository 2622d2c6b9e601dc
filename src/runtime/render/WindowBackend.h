#pragma once
// A resizable window with an accelerated, vsynced renderer, or the software renderer where there is no GPU.
#include <memory>
#include <string>

#include "runtime/render/RenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlPtr.h"

namespace tritile {

class WindowBackend : public RenderBackend {
  public:
    // Throws SdlError when no window or renderer can be made.
    WindowBackend(FontLibrary& fonts, int width, int height, const std::string& title = "Tritile");

    DrawTarget& target() override { return *renderer_; }
    Vec2 size() const override;
    Vec2 pointerSpace() const override;
    void BeginFrame() override { renderer_->BeginFrame(); }
    void EndFrame() override;
    bool SavePng(const std::string& path) override;

    Renderer* renderer() override { return renderer_.get(); }
    SDL_Window& window() { return *window_; }
    bool accelerated() const { return accelerated_; }

  private:
    WindowPtr window_;
    RendererPtr sdl_;
    std::unique_ptr<Renderer> renderer_;  // after sdl_: its textures go first
    bool accelerated_ = false;
};

}  // namespace tritile
