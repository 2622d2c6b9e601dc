#pragma once
// A sprite in the world, centred on its object and turned and scaled with it. While enabled in the active
// hierarchy it is drawn by the scene's WorldLayer, lower sortingOrder first.
#include <cstdint>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/render/Sprite.h"

namespace tritile {

class WorldLayer;

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s, Vec2 worldSize = {1, 1}) : sprite(std::move(s)), size(worldSize) {}

    Sprite sprite;
    Color color = Color::White();
    Vec2 size{1, 1};  // world units, before the object's scale
    int sortingOrder = 0;
    bool flipX = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class WorldLayer;
    WorldLayer* layer_ = nullptr;     // the layer it is registered with, cleared if the layer goes first
    std::uint64_t enableSerial_ = 0;  // breaks ties of sortingOrder: the earlier enabled is drawn first
};

}  // namespace tritile
