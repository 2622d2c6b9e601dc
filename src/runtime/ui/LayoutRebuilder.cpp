#include "runtime/ui/LayoutRebuilder.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"

namespace tritile {

namespace {

void Calculate(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    for (const auto& child : object.children()) Calculate(*child, axis);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->CalculateLayout(axis);
}

void Set(GameObject& object, int axis) {
    if (!object.activeInHierarchy()) return;
    if (object.isInterface()) {
        for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
            if (fitter->isActiveAndEnabled()) fitter->SetLayout(axis);
        for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->SetLayout(axis);
    }
    for (const auto& child : object.children()) Set(*child, axis);
}

}  // namespace

void ApplyLayout(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Set(root, axis);
    }
}

}  // namespace tritile
