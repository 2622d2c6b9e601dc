#include "runtime/render/WorldLayer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Scene.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/SpriteRenderer.h"

namespace tritile {

WorldLayer::WorldLayer(Scene& scene) : scene_(scene) {
    scene_.Provide<WorldLayer>(this);
    if (auto* stack = scene_.Service<LayerStack>()) stack->Add(*this);
}

WorldLayer::~WorldLayer() {
    for (SpriteRenderer* s : sprites_) s->layer_ = nullptr;
    if (auto* stack = scene_.Service<LayerStack>()) stack->Remove(*this);
    if (scene_.Service<WorldLayer>() == this) scene_.Provide<WorldLayer>(nullptr);
}

void WorldLayer::Add(SpriteRenderer& sprite) {
    if (sprite.layer_) sprite.layer_->Remove(sprite);
    sprite.layer_ = this;
    sprite.enableSerial_ = nextSerial_++;
    sprites_.push_back(&sprite);
}

void WorldLayer::Remove(SpriteRenderer& sprite) {
    if (sprite.layer_ != this) return;
    sprite.layer_ = nullptr;
    std::erase(sprites_, &sprite);
}

void WorldLayer::Draw(DrawTarget& target) {
    const Camera* camera = scene_.mainCamera();
    if (!camera || sprites_.empty()) return;
    const float ppu = camera->PixelsPerUnit();

    order_ = sprites_;
    std::sort(order_.begin(), order_.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    });

    for (const SpriteRenderer* s : order_) {
        if (s->sprite.empty() || s->color.a <= 0) continue;
        const Transform2D m = s->gameObject()->LocalToWorld();
        // The object's axes in the world: their lengths scale the sprite, the x axis turns it, and a mirrored
        // pair of axes flips it (a negative scale on y is a flip on x turned half a turn).
        const float det = m.a * m.d - m.b * m.c;
        const bool mirrored = (det < 0) != s->flipX;
        const float degrees = det < 0 ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
        const float w = s->size.x * std::hypot(m.a, m.b) * ppu;
        const float h = s->size.y * std::hypot(m.c, m.d) * ppu;
        if (w <= 0 || h <= 0) continue;
        const Vec2 center = camera->WorldToScreenPoint({m.tx, m.ty, 0});
        const Rect rect{center.x - w / 2, center.y - h / 2, w, h};
        // World angles turn counter-clockwise with y up; the screen turns clockwise with y down.
        const float screenDegrees = -degrees * 180.f / 3.14159265358979f;
        if (mirrored) {
            target.DrawSpriteMirrored(s->sprite, rect, s->color, screenDegrees);
        } else {
            target.DrawSprite(s->sprite, rect, s->color, screenDegrees);
        }
    }
}

}  // namespace tritile
