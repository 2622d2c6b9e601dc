/*
 * Writes the size the content asks for into sizeDelta, one axis per call.
 */
#include "runtime/ui/ContentSizeFitter.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/LayoutUtility.h"

namespace tritile {

void ContentSizeFitter::SetLayout(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    GameObject& self = *gameObject();
    if (fit == Fit::Unconstrained || !self.rect()) return;
    const float wanted =
        fit == Fit::MinSize ? layout::MinSize(self, axis) : layout::PreferredSize(self, axis);
    const GameObject* parent = self.parent();
    const Vec2 parentSize = parent && parent->isInterface() ? parent->RectSize() : Vec2{};
    RectTransform& r = *self.rect();
    // The final size is the anchors' share of the parent plus sizeDelta: wanting 300 with anchors
    // 0 and 1 in a parent 200 wide stores 100.
    if (axis == 0)
        r.sizeDelta.x = wanted - (r.anchorMax.x - r.anchorMin.x) * parentSize.x;
    else
        r.sizeDelta.y = wanted - (r.anchorMax.y - r.anchorMin.y) * parentSize.y;
}

}  // namespace tritile
