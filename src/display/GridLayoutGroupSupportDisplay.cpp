/*
 * Rescales a grid's children on the screen watcher's update notifications; Start only records the
 * spacing and subscribes, so it changes no scale itself.
 */
#include "display/GridLayoutGroupSupportDisplay.h"

#include "display/DeviceScreenChanged.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/GridLayoutGroup.h"

namespace tritile {

void GridLayoutGroupSupportDisplay::Start() {
    if (!layoutGroup) layoutGroup = gameObject()->GetComponent<GridLayoutGroup>();
    if (const GridLayoutGroup* grid = layoutGroup.get()) baseSpacing_ = grid->spacing;
    if (DeviceScreenChanged* watcher = DeviceScreenChanged::Find(scene())) {
        watcher_ = watcher;
        subscription_ = watcher->OnScreenChangedUpdate.Subscribe([this] { OnScreenChangedUpdate(); });
    }
}

void GridLayoutGroupSupportDisplay::OnDestroy() {
    // The callback captures this component, so it must be dropped before the component goes.
    if (DeviceScreenChanged* watcher = watcher_.get())
        watcher->OnScreenChangedUpdate.Unsubscribe(subscription_);
}

void GridLayoutGroupSupportDisplay::OnScreenChangedUpdate() {
    GridLayoutGroup* grid = layoutGroup.get();
    const GameObject* rect = rectCaculator.get();
    if (!grid || !rect || grid->cellSize.x <= 0) return;
    // A width of 540 over cells of 180 gives 3, and a base spacing of 10 becomes 30. cellSize
    // itself is left alone, so repeated notifications give the same result.
    scale = rect->RectSize().x / grid->cellSize.x;
    grid->spacing = baseSpacing_ * scale;
    for (const auto& child : gameObject()->children()) child->SetLocalScale({scale, scale, scale});
}

}  // namespace tritile
