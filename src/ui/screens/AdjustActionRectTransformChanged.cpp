#include "ui/screens/AdjustActionRectTransformChanged.h"

#include "runtime/core/GameObject.h"

namespace tritile {

void AdjustActionRectTransformChanged::Start() {
    width_ = Width();
    pending_ = true;  // the first layout counts as a change
}

void AdjustActionRectTransformChanged::Update() {
    const float width = Width();
    if (width != width_) {
        width_ = width;
        pending_ = true;
        return;
    }
    if (!pending_) return;
    pending_ = false;
    if (onWidthSettled) onWidthSettled();
}

float AdjustActionRectTransformChanged::Width() const {
    return gameObject()->RectSize().x;
}

}  // namespace tritile
