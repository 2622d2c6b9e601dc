/*
 * Keeps the on/off state and draws it; setup and clicks both go through Show, which differs only
 * in whether the knob slides.
 */
#include "ui/Switch.h"

#include "runtime/core/GameObject.h"
#include "ui/UIAnimation.h"

namespace tritile {

void Switch::Setup(bool switchOn, bool clickable) {
    isSwitchOn = switchOn;
    canClick = clickable;
    Show(switchOn, false);
}

void Switch::OnEventClicked() {
    if (!canClick) return;
    isSwitchOn = !isSwitchOn;
    Show(isSwitchOn, true);
    // Raised last, so listeners find the state and the pictures already changed.
    UpdateSwitch.Raise(isSwitchOn);
}

void Switch::Show(bool switchOn, bool slide) {
    if (GameObject* on = onObj.get()) on->SetActive(switchOn);
    if (GameObject* off = offObj.get()) off->SetActive(!switchOn);
    GameObject* k = knob.get();
    if (!k) return;
    const float to = switchOn ? knobOnX : knobOffX;
    if (!slide || !k->activeInHierarchy()) {
        // A slide still running would overwrite the x set below.
        UIAnimation::DestroyAllAnimations(*k);
        k->rect()->anchoredPosition.x = to;
        return;
    }
    // No start value is given, so a flip in mid-slide turns back from where the knob is.
    UIAnimation* move = UIAnimation::PositionX(*k, to, slideDuration);
    move->style = UIAnimation::Style::EaseOut;
    move->Play();
}

}  // namespace tritile
