/*
 * Ties the back button's click and its opacity to the screen manager. Start subscribes to the
 * click and to the manager's switches; a click then calls Back with the fixed target, and that
 * switch comes back as an event which fades the button when it enters or leaves home.
 */
#include "ui/ScreenBackButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"

namespace tritile {

void ScreenBackButton::Start() {
    // The manager keeps its listeners for good, so each one checks that the button still exists.
    const Ref<ScreenBackButton> self(this);
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (self) self->OnButtonClicked();
        });
    // Creates the opacity group before any fade runs; otherwise the Alpha animation would add one
    // of its own and remove it on finishing.
    Group().alpha = alphaStart;
    if (ScreenManager* manager = ScreenManager::Instance(Component::scene()))
        manager->OnSwitchingScreens.AddListener([self](const std::string& from, const std::string& to) {
            if (self) self->OnSwitchingScreens(from, to);
        });
}

void ScreenBackButton::OnButtonClicked() {
    if (ScreenManager* manager = ScreenManager::Instance(Component::scene())) manager->Back(scene);
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
    ScreenManager* manager = ScreenManager::Instance(Component::scene());
    if (!manager) return;
    const std::string& home = manager->HomeScreenId();
    // A switch between two screens other than home matches neither branch and leaves the button as
    // it is.
    if (toScreenId == home) {
        PlayAnimation(*UIAnimation::Alpha(*gameObject(), 1, 0, fadeDuration));
        Group().interactable = false;
    } else if (fromScreenId == home) {
        PlayAnimation(*UIAnimation::Alpha(*gameObject(), 0, 1, fadeDuration));
        Group().interactable = true;
    }
}

void ScreenBackButton::PlayAnimation(UIAnimation& anim) {
    anim.style = UIAnimation::Style::EaseOut;
    // Applies the fade's start value inside Play, before the first Update.
    anim.startOnFirstFrame = true;
    anim.Play();
}

CanvasGroup& ScreenBackButton::Group() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    return group ? *group : *gameObject()->AddComponent<CanvasGroup>();
}

}  // namespace tritile
