/*
 * Works out how much space an object wants along an axis and which children a group places. The
 * three size functions go through Property, which takes the first enabled LayoutElement's value
 * when it is not negative, and otherwise the largest answer among the enabled LayoutSources.
 * ArrangedChildren consults the same LayoutElement to see whether a child opts out.
 */
#include "runtime/ui/LayoutUtility.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutSource.h"

namespace tritile::layout {

namespace {

enum class Which { Min, Preferred, Flexible };

const LayoutElement* EnabledElement(const GameObject& object) {
    for (const LayoutElement* e : object.GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

// A negative result means the element leaves this size unset.
float Override(const LayoutElement& e, Which which, int axis) {
    switch (which) {
        case Which::Min:
            return axis == 0 ? e.minWidth : e.minHeight;
        case Which::Preferred:
            return axis == 0 ? e.preferredWidth : e.preferredHeight;
        case Which::Flexible:
            return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
    return -1;
}

float Property(const GameObject& object, int axis, Which which) {
    if (const LayoutElement* e = EnabledElement(object)) {
        const float value = Override(*e, which, axis);
        // Zero counts as set: a minWidth of 0 beats a text that asks for more, while -1 falls
        // through to the sources.
        if (value >= 0) return value;
    }
    // Starting at 0, an object without sources asks for nothing, and a negative answer never gets
    // out.
    float value = 0;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* source = dynamic_cast<LayoutSource*>(c.get());
        if (!source) continue;
        switch (which) {
            case Which::Min:
                value = std::max(value, source->LayoutMinSize(axis));
                break;
            case Which::Preferred:
                value = std::max(value, source->LayoutPreferredSize(axis));
                break;
            case Which::Flexible:
                value = std::max(value, source->LayoutFlexibleSize(axis));
                break;
        }
    }
    return value;
}

}  // namespace

float MinSize(const GameObject& object, int axis) {
    return Property(object, axis, Which::Min);
}

float PreferredSize(const GameObject& object, int axis) {
    // The minimum brings its own override along, so a minWidth of 100 lifts a preferredWidth of 60
    // to 100.
    return std::max(MinSize(object, axis), Property(object, axis, Which::Preferred));
}

float FlexibleSize(const GameObject& object, int axis) {
    return Property(object, axis, Which::Flexible);
}

std::vector<GameObject*> ArrangedChildren(const GameObject& parent) {
    std::vector<GameObject*> out;
    for (const auto& child : parent.children()) {
        if (!child->activeInHierarchy() || !child->isInterface()) continue;
        const LayoutElement* e = EnabledElement(*child);
        if (e && e->ignoreLayout) continue;
        out.push_back(child.get());
    }
    return out;
}

}  // namespace tritile::layout
