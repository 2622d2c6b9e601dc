#pragma once
// Clips the drawing of its subtree to its rectangle, and makes the pointer miss whatever lies outside it
// (a scroll view's viewport). The canvas does the work; this component marks the object.
#include "runtime/core/Component.h"

namespace tritile {

class RectMask2D : public Component {};

}  // namespace tritile
