/*
 * Writes layout values chosen by the screen's shape into a layout component on the same object.
 * Apply classifies the screen ratio, picks that class's value set and fills the one kind of
 * component that layoutSupportType names. A set marked useDefaultValue, or a missing component,
 * ends the call with nothing written.
 */
#include "display/LayoutSupportDisplay.h"

#include <cmath>

#include "display/RatioResolution.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"

namespace tritile {

namespace {

// Returns a reference to one of its arguments, so they must outlive the result; Apply passes
// members of the component, not temporaries.
template <class Value>
const Value& Pick(LayoutSupportDisplay::RatioClass c, const Value& normal, const Value& large2,
                  const Value& equal2, const Value& tablet) {
    switch (c) {
        case LayoutSupportDisplay::RatioClass::Large2:
            return large2;
        case LayoutSupportDisplay::RatioClass::Equal2:
            return equal2;
        case LayoutSupportDisplay::RatioClass::Normal:
            return normal;
        case LayoutSupportDisplay::RatioClass::Tablet:
            break;
    }
    // Tablet leaves the switch to arrive here, which also gives a value outside the enum a result.
    return tablet;
}

// The authored paddings are whole numbers while Padding takes floats, and braces refuse an int
// that is not cast.
Padding PaddingOf(int left, int right, int top, int bottom) {
    return {static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
            static_cast<float>(bottom)};
}

}  // namespace

LayoutSupportDisplay::RatioClass LayoutSupportDisplay::ClassOf(float ratio) {
    // The tests run from the tallest shape down and depend on that order: 2.16 is Large2, 2 is
    // Equal2, 1.78 is Normal, and 1.5 itself is already Tablet.
    if (ratio > 2) return RatioClass::Large2;
    if (std::floor(ratio) == 2) return RatioClass::Equal2;  // exactly 2: above it is a tall phone
    if (ratio > 1.5f) return RatioClass::Normal;
    return RatioClass::Tablet;
}

void LayoutSupportDisplay::Apply() {
    const RatioClass c = ClassOf(RatioResolution::GetResolution(scene()));
    GameObject& self = *gameObject();
    switch (layoutSupportType) {
        case LayoutSupportType::LayoutElement: {
            const LayoutValue& v =
                Pick(c, layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio);
            auto* element = self.GetComponent<LayoutElement>();
            // Returning here leaves the element as it stands, including values an earlier call
            // wrote for another class.
            if (v.useDefaultValue || !element) return;
            if (v.useRateRect) {
                // Set before the target is looked up, so the flag is raised even when there is no
                // target yet.
                isUpdate = true;  // the target's size may change at any frame
                const GameObject* target = rectTarget.get();
                if (!target) return;
                const Vec2 size = target->RectSize();
                // A divisor of 0 stands for the rectangle's own size: a minimum of 1.
                element->minHeight = v.minHeight != 0 ? size.y / v.minHeight : 1;
                // The set's numbers are divisors in this mode, not sizes: a target 300 wide with
                // minWidth 2 gives a minimum of 150.
                element->minWidth = v.minWidth != 0 ? size.x / v.minWidth : 1;
            } else {
                // Without a target rectangle the same two fields are plain sizes, and 0 stays 0
                // here.
                element->minWidth = v.minWidth;
                element->minHeight = v.minHeight;
            }
            return;
        }
        case LayoutSupportType::HorizontalOrVerticalLayoutGroup: {
            const HorizontalOrVerticalLayoutValue& v = Pick(c, layoutGroupNormalRatio, layoutGroupLarge2Ratio,
                                                            layoutGroupEqual2Ratio, layoutGroupTabletRatio);
            auto* group = self.GetComponent<HorizontalOrVerticalLayoutGroup>();
            if (v.useDefaultValue || !group) return;
            group->padding = PaddingOf(v.left, v.right, v.top, v.bottom);
            group->spacing = v.spacing;
            return;
        }
        case LayoutSupportType::GirdLayOutGroup: {
            const GridLayoutGroupValue& v = Pick(c, gridLayoutGroupNormalRatio, gridLayoutGroupLarge2Ratio,
                                                 gridLayoutGroupEqual2Ratio, gridLayoutGroupTabletRatio);
            auto* grid = self.GetComponent<GridLayoutGroup>();
            if (v.useDefaultValue || !grid) return;
            grid->padding = PaddingOf(v.left, v.right, v.top, v.bottom);
            grid->spacing = v.spacing;
            // The cell size is set outright along with padding and spacing, so a grid set must
            // carry all three; a field left at zero is written as zero.
            grid->cellSize = v.cellsize;
            return;
        }
    }
}

}  // namespace tritile
