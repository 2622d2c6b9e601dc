/*
 * Measures and places children in one line, with the same code serving rows and columns.
 * AcrossAxis chooses the formula for an axis: along the line sizes add up, across it the largest
 * child decides. SetLayout shares out room by the totals that CalculateLayout stored, so it must
 * run after it on the same axis. Both take their figures from SizesOf, which keeps the totals in
 * step with the children.
 */
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/LayoutUtility.h"

namespace tritile {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const GameObject& child,
                                                                                     int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (control) {
        s = {layout::MinSize(child, axis), layout::PreferredSize(child, axis),
             layout::FlexibleSize(child, axis)};
    } else {
        // With minimum and preferred equal, squeezing cannot shrink this child's slot; a flexible
        // share can still widen the slot around it.
        const float size = ChildSize(child, axis);
        s = {size, size, 0};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const float pad = PaddingAlong(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const bool across = AcrossAxis(axis);
    const auto children = Children();
    for (const GameObject* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, s.min + pad);
            totalPreferred = std::max(totalPreferred, s.preferred + pad);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a spacing after itself, and the last one has none. With padding 20, spacing
    // 10 and children of 50 and 70 the total is 20 + 60 + 80 - 10 = 150.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Raising preferred to at least the minimum keeps the divisor of the squeeze in SetLayout from
    // being negative.
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Size(axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentAlong(axis);
    const auto children = Children();

    if (AcrossAxis(axis)) {
        const float inner = size - PaddingAlong(axis);
        for (GameObject* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // A flexible child aims for the full size and is cut to the inner one, others stop at
            // their preferred. The minimum wins over both, even if the child then sticks out:
            // inner 80 with minimum 100 gives 100.
            const float room = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(axis, room);
            if (control)
                SetChildAlongAxis(*child, axis, start, room);
            else
                SetChildAlongAxis(*child, axis, start + (room - ChildSize(*child, axis)) * alignment);
        }
        return;
    }

    // These totals include padding and spacing, so they compare directly with the group's whole
    // size.
    const float totalMin = LayoutMinSize(axis), totalPreferred = LayoutPreferredSize(axis);
    const float totalFlexible = LayoutFlexibleSize(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // When no child takes the surplus, the whole line shifts by the alignment. StartOffset
        // adds the padding itself, so it is taken out of the length here.
        if (totalFlexible == 0)
            position = StartOffset(axis, totalPreferred - PaddingAlong(axis));
        else
            flexibleShare = surplus / totalFlexible;
    }
    // Squeezed below the preferred sizes, every child gives up the same fraction of what it has above its
    // minimum.
    const float squeeze = totalMin != totalPreferred
                              ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f)
                              : 0.f;
    // With totals 100 minimum and 200 preferred, a size of 150 gives squeeze 0.5 and each child
    // lands halfway between its two sizes. A size of 260 gives squeeze 1 and 60 to share: at a
    // flexible total of 3, a child with 2 gets 40 more. Below the minimum total, children keep
    // their minimum and the line overruns.
    for (GameObject* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = Lerp(s.min, s.preferred, squeeze) + s.flexible * flexibleShare;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - ChildSize(*child, axis)) * alignment);
        // Advances by the slot and not by the child's own length, so an uncontrolled child keeps
        // the empty room around it.
        position += childSize + spacing;
    }
}

}  // namespace tritile
