#pragma once
// Where frames go: a window, an offscreen surface, or nowhere. The game draws through target() the same way
// in all three:
//   backend.BeginFrame();
//   layers.RenderFrame(backend.target());  // the scene's LayerStack
//   backend.EndFrame();
#include <string>

#include "runtime/render/DrawTarget.h"

namespace tritile {

class Renderer;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Valid as long as the back end; also answers MeasureText between frames.
    virtual DrawTarget& target() = 0;
    // The output size in pixels, following a resized window.
    virtual Vec2 size() const = 0;
    virtual void BeginFrame() = 0;
    // Shows the frame on the window; the offscreen surface keeps it.
    virtual void EndFrame() = 0;
    // Writes the frame drawn so far as a PNG; call it before EndFrame. False when the back end keeps no
    // pixels. Throws SdlError when the file cannot be written.
    virtual bool SavePng(const std::string& path) = 0;
    // The renderer that draws the frames, for its settings; null where nothing is drawn.
    virtual Renderer* renderer() { return nullptr; }
    // The size mouse positions are given in; a window on a high-density screen reports fewer units than it
    // has pixels.
    virtual Vec2 pointerSpace() const { return size(); }
};

}  // namespace tritile
