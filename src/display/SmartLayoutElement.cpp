/*
 * Sets an element's minimum width and height from the entries that match the screen's ratio and,
 * in the other direction, fills the entries from the element when authoring. Without an element
 * neither does anything.
 */
#include "display/SmartLayoutElement.h"

#include "display/RatioResolution.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/LayoutElement.h"

namespace tritile {

LayoutElement* SmartLayoutElement::Element() {
    if (!layoutElement) layoutElement = gameObject()->GetComponent<LayoutElement>();
    return layoutElement.get();
}

void SmartLayoutElement::OnScreenChangedStart() {
    LayoutElement* element = Element();
    if (!element) return;
    const float ratio = RatioResolution::GetResolution(scene());
    for (const AdjustLayoutElementData& data : layoutElementDatas) {
        // When no entry matches, the element keeps its present sizes.
        if (!data.Matches(ratio)) continue;
        element->minWidth = data.minWidth;
        element->minHeight = data.minHeight;
    }
}

void SmartLayoutElement::GUIEditor() {
    LayoutElement* element = Element();
    if (!element) return;
    AdjustLayoutElementData values;
    values.minWidth = element->minWidth;
    values.minHeight = element->minHeight;
    layoutElementDatas = AdjustData::PerClass(values);
}

}  // namespace tritile
