#pragma once
// The frame's drawing order: every DrawLayer registered here, lowest DrawOrder first (ties in the order they
// were added), over the main camera's background. It provides itself to the scene as a service, where the
// world layer and the interface canvases find it.
#include <vector>

#include "runtime/render/DrawTarget.h"

namespace tritile {

class Scene;

class LayerStack {
  public:
    explicit LayerStack(Scene& scene);
    LayerStack(const LayerStack&) = delete;
    LayerStack& operator=(const LayerStack&) = delete;
    ~LayerStack();

    void Add(DrawLayer& layer);
    void Remove(DrawLayer& layer);  // safe while a frame is drawn
    // Clears to the main camera's background (black without a camera) and draws every layer.
    void RenderFrame(DrawTarget& target);
    int layerCount() const { return static_cast<int>(layers_.size()); }

  private:
    Scene& scene_;
    std::vector<DrawLayer*> layers_;  // in the order they were added
    std::vector<DrawLayer*> drawing_;
};

}  // namespace tritile
