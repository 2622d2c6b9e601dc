#pragma once
// Draws the world's sprites under the scene's main camera, as the lowest layer. It provides itself to the
// scene as a service (SpriteRenderers register with it when enabled) and joins the scene's LayerStack if
// there is one. Make it after the scene and its LayerStack, before the sprites, and let it go before the
// scene.
#include <cstdint>
#include <vector>

#include "runtime/render/DrawTarget.h"

namespace tritile {

class Scene;
class SpriteRenderer;

class WorldLayer : public DrawLayer {
  public:
    static constexpr int kDrawOrder = 0;

    explicit WorldLayer(Scene& scene);
    WorldLayer(const WorldLayer&) = delete;
    WorldLayer& operator=(const WorldLayer&) = delete;
    ~WorldLayer() override;

    int DrawOrder() const override { return kDrawOrder; }
    // Every registered sprite by sortingOrder, ties in the order they were enabled.
    void Draw(DrawTarget& target) override;

    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

  private:
    Scene& scene_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<SpriteRenderer*> order_;  // reused every frame
    std::uint64_t nextSerial_ = 1;
};

}  // namespace tritile
