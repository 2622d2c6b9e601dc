/*
 * Refits a node when its parent's size differs from the one used last.
 */
#include "display/FitInParent.h"

#include <algorithm>

#include "runtime/core/GameObject.h"

namespace tritile {

void FitInParent::Update() {
    const GameObject* parent = gameObject()->parent();
    // Fit stores the size compared here, so an unchanged parent costs one comparison.
    if (parent && parent->RectSize() != parentSize_) Fit();
}

void FitInParent::Fit() {
    GameObject* self = gameObject();
    RectTransform* rect = self->rect();
    const GameObject* parent = self->parent();
    if (!rect || !parent) return;
    parentSize_ = parent->RectSize();
    const Vec2 room = parentSize_ - margin * 2;
    scale_ = 1;
    if (designSize.x > 0) scale_ = std::min(scale_, room.x / designSize.x);
    if (designSize.y > 0) scale_ = std::min(scale_, room.y / designSize.y);
    scale_ = std::max(scale_, 0.01f);  // a window shrunk to a point keeps a usable transform
    self->SetLocalScale({scale_, scale_, 1});
    // sizeDelta is what a stretched node adds to its parent's size: a parent 540 wide at scale 0.5
    // gives 1080 - 540 = 540.
    if (stretch) rect->sizeDelta = parentSize_ / scale_ - parentSize_;
}

}  // namespace tritile
