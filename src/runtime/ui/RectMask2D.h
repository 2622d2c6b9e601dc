#pragma once
// Clips the drawing of its subtree to its rectangle, and makes the pointer miss whatever lies outside it
// (a scroll view's viewport). The canvas does the work; this component marks the object.
#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"

namespace tritile {

class RectMask2D : public Component {
  protected:
    // Listed by the scene while live, for the pointer's hit tests.
    void OnEnable() override { scene().Enlist(this); }
    void OnDisable() override { scene().Unlist(this); }
};

}  // namespace tritile
