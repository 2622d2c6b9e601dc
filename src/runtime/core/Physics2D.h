#pragma once
// 2D box colliders in world space, a point query, and trigger contacts found after every fixed step.
// Layers are the object's layer (0 to 31); masks are bit sets of layers.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

namespace tritile {

class Collider2D : public Component {
  public:
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // World-space bounding box of the collider as it stands now.
    virtual Rect WorldBounds() const = 0;
    virtual bool OverlapPoint(Vec2 world) const { return WorldBounds().Contains(world); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool trigger_ = false;
    bool registered_ = false;  // with the scene's physics, from OnEnable to OnDisable
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    Vec2 offset{};
    Rect WorldBounds() const override;
    bool OverlapPoint(Vec2 world) const override;
};

constexpr std::uint32_t kAllLayers = 0xffffffffu;

class Physics2D {
  public:
    // Every enabled collider under the point whose layer is in the mask, in the order they were enabled.
    std::vector<Collider2D*> OverlapPointAll(Vec2 world, std::uint32_t layerMask = kAllLayers) const;
    Collider2D* OverlapPoint(Vec2 world, std::uint32_t layerMask = kAllLayers) const;

    // Finds the overlapping pairs in which at least one collider is a trigger and reports the pairs that
    // began or ended since the last call to the components of both objects.
    void UpdateContacts();

  private:
    friend class Collider2D;
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);

    std::vector<Collider2D*> colliders_;
    int triggers_ = 0;  // of those: with none, and no contact to end, a step has nothing to look at
    std::set<std::pair<Collider2D*, Collider2D*>> contacts_;
};

}  // namespace tritile
