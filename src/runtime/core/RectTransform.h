#pragma once
// The rectangle of an interface node, laid out inside its parent's rectangle: anchors pick a region of the
// parent (fractions of its size), the pivot is the node's own origin (fractions of its size), the anchored
// position places the pivot relative to the anchors' reference point, and the size delta is the size beyond
// the anchored region. Canvas units, y up.
#include "runtime/core/Math.h"

namespace tritile {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    Vec2 Size(Vec2 parentSize) const {
        return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
                (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
    }
    // The pivot's position in the parent's local space (whose origin is the parent's pivot).
    Vec2 PivotInParent(Vec2 parentSize, Vec2 parentPivot) const {
        const Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
        const Vec2 ref{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
        return parentMin + Vec2{ref.x * parentSize.x, ref.y * parentSize.y} + anchoredPosition;
    }
    void SetPivotInParent(Vec2 position, Vec2 parentSize, Vec2 parentPivot) {
        anchoredPosition = {};
        anchoredPosition = position - PivotInParent(parentSize, parentPivot);
    }
    // The node's rectangle in its own local space.
    Rect LocalRect(Vec2 parentSize) const {
        const Vec2 s = Size(parentSize);
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }

    // Edge offsets from the anchors (the lower-left and upper-right corners).
    Vec2 offsetMin() const {
        return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
    }
    Vec2 offsetMax() const {
        return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
                anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 value) {
        const Vec2 shift = value - offsetMin();
        sizeDelta -= shift;
        anchoredPosition += Vec2{shift.x * (1 - pivot.x), shift.y * (1 - pivot.y)};
    }
    void SetOffsetMax(Vec2 value) {
        const Vec2 shift = value - offsetMax();
        sizeDelta += shift;
        anchoredPosition += Vec2{shift.x * pivot.x, shift.y * pivot.y};
    }
    // Fills the parent completely.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        anchoredPosition = {};
        sizeDelta = {};
    }
};

}  // namespace tritile
