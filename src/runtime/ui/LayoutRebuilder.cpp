#include "runtime/ui/LayoutRebuilder.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"

namespace tritile {

namespace {

// A subtree put away under a clear group that takes no pointer (a screen off display) is laid out again
// once it shows: laying out every hidden screen each frame cost more than the whole board.
bool PutAway(const GameObject& object) {
    if (!object.activeInHierarchy()) return true;
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && group->isActiveAndEnabled() && group->alpha <= 0.f && !group->blocksRaycasts;
}

void Calculate(GameObject& object, int axis) {
    if (PutAway(object)) return;
    for (const auto& child : object.children()) Calculate(*child, axis);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->CalculateLayout(axis);
}

void Set(GameObject& object, int axis) {
    if (PutAway(object)) return;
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
