#pragma once
// Shrinks an interface node whose design needs more room than its parent has: its scale becomes the largest
// at which `designSize` (and `margin` on each side) still fits the parent, never above 1. A node stretched
// over its parent is given the parent's size divided by that scale, so that it still covers the parent and
// lays its children out in the room the design asks for. Followed whenever the parent's size changes (a
// screen change, the safe area, the banner), with no work on the frames between.
#include "runtime/core/Math.h"
#include "ui/MonoHandler.h"

namespace tritile {

class FitInParent : public MonoHandler {
  public:
    Vec2 designSize{1080, 1920};
    Vec2 margin{};         // canvas units kept free on each side, in the parent's units
    bool stretch = false;  // the node covers its parent, its size made up for the scale

    float scale() const { return scale_; }
    void Fit();

  protected:
    void Start() override { Fit(); }
    void Update() override;

  private:
    Vec2 parentSize_{-1, -1};
    float scale_ = 1;
};

}  // namespace tritile
