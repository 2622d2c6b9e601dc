/*
 * Checks button targets against the scene's managers and destroys the buttons whose target isn't
 * there. An empty id asks for nothing, so a target with neither id is reachable; with both set,
 * both must be found. A missing manager counts as a missing target, so DropUnreachable must run
 * after registration.
 */
#include "ui/ButtonTarget.h"

#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile {

bool ButtonTarget::Reachable() const {
    if (!screenId.empty()) {
        const ScreenManager* screens = ScreenManager::Exists(scene())
                                           ? ScreenManager::Instance(scene())
                                           : scene().FindComponent<ScreenManager>();
        if (!screens || !screens->HasScreen(screenId)) return false;
    }
    if (!popupId.empty()) {
        const PopupManager* popups = PopupManager::Instance(scene());
        if (!popups) popups = scene().FindComponent<PopupManager>();
        if (!popups || !popups->GetPopupById(popupId)) return false;
    }
    return true;
}

void ButtonTarget::DropUnreachable(Scene& scene) {
    // Gathered first, so the walk through the hierarchy is over before anything is destroyed.
    std::vector<ButtonTarget*> targets;
    for (const auto& root : scene.roots()) root->GetComponentsInChildren(targets, true);
    for (ButtonTarget* target : targets) {
        if (!target->Reachable()) target->gameObject()->Destroy();
    }
}

}  // namespace tritile
