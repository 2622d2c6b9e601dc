#include "runtime/ui/Button.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Tweener.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"

namespace tritile {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The live groups are listed, and few of them close their subtree: asking each of them is cheaper than
    // asking every ancestor for its components, which every tinted button did each frame.
    const GameObject* self = gameObject();
    return !scene().AnyListed<CanvasGroup>([self](const CanvasGroup* group) {
        const GameObject* holder = group->gameObject();
        return !group->interactable && group->isActiveAndEnabled() &&
               (holder == self || self->IsChildOf(*holder));
    });
}

void Button::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    if (pressed && !scaled_) restScale_ = gameObject()->localScale();
    if (pressed) onPressed.Invoke();
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

Graphic* Button::TintTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Button::Update() {
    const float target = pressed_ ? 1.f : 0.f;
    if (amount_ != target) {
        const float step = fadeDuration > 0 ? time().deltaTime() / fadeDuration : 1.f;
        amount_ = pressed_ ? std::min(1.f, amount_ + step) : std::max(0.f, amount_ - step);
    }
    ApplyFeedback();
}

void Button::ApplyFeedback() {
    // Eased only where it is used: a button at rest has nothing to ease.
    auto eased = [this] { return ApplyEase(Ease::OutQuad, amount_); };
    if (transition == ButtonTransition::Scale) {
        if (amount_ > 0) {
            gameObject()->SetLocalScale(restScale_ * Lerp(1.f, pressedScale, eased()));
            scaled_ = true;
        } else if (scaled_) {
            gameObject()->SetLocalScale(restScale_);
            scaled_ = false;
        }
    } else if (transition == ButtonTransition::ColorTint) {
        if (Graphic* g = TintTarget())
            g->SetStateTint(IsInteractable() ? Lerp(Color::White(), pressedColor, eased()) : disabledColor);
    }
}

void Button::OnEnable() {
    scene().Enlist(this);
}

void Button::OnDisable() {
    scene().Unlist(this);
    pressed_ = false;
    amount_ = 0;
    if (scaled_) gameObject()->SetLocalScale(restScale_);
    scaled_ = false;
    if (transition == ButtonTransition::ColorTint)
        if (Graphic* g = TintTarget()) g->SetStateTint(Color::White());
}

}  // namespace tritile
