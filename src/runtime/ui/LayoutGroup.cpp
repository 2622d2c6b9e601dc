/*
 * Holds the arithmetic that layout groups share: alignment, start offsets and the placing of
 * children. Groups reckon from their left or top edge, and SetChildAlongAxis turns that into an
 * anchored position, where y grows upwards.
 */
#include "runtime/ui/LayoutGroup.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/LayoutUtility.h"

namespace tritile {

std::vector<GameObject*> LayoutGroup::Children() const {
    return layout::ArrangedChildren(*gameObject());
}

float LayoutGroup::Size(int axis) const {
    const Vec2 size = gameObject()->RectSize();
    return axis == 0 ? size.x : size.y;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on alignments numbered row by row, three to a row: index 5 is column 2, so 1 along x,
    // and row 1, so 0.5 along y.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float surplus = Size(axis) - (required + PaddingAlong(axis));
    // Size 200, padding 10 on both sides, 100 required and centred: the surplus is 80 and the
    // start 10 + 40 = 50. Content that is too long makes the surplus negative and, centred,
    // overruns both ends equally.
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

namespace {

// Re-anchors a child to its parent's upper-left corner without moving or resizing it.
void AnchorUpperLeft(GameObject& child) {
    RectTransform& r = *child.rect();
    if (r.anchorMin == Vec2{0, 1} && r.anchorMax == Vec2{0, 1}) return;
    // Size and position are read before the anchors change, then restored against the new ones.
    const Vec2 size = child.RectSize();
    const Vec3 at = child.localPosition();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    child.SetLocalPosition(at);
}

}  // namespace

float LayoutGroup::ChildSize(const GameObject& child, int axis) {
    const Vec2 size = child.RectSize();
    return axis == 0 ? size.x : size.y;
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float position, float size) {
    AnchorUpperLeft(child);
    RectTransform& r = *child.rect();
    if (axis == 0) {
        r.sizeDelta.x = size;
        r.anchoredPosition.x = position + size * r.pivot.x;
    } else {
        r.sizeDelta.y = size;
        // The anchored position is that of the pivot, measured from the bottom of the child:
        // position 30, size 100 and pivot 0.5 give -30 - 50 = -80.
        r.anchoredPosition.y = -position - size * (1 - r.pivot.y);
    }
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, ChildSize(child, axis));
}

}  // namespace tritile
