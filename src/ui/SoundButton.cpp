#include "ui/SoundButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "ui/SoundManager.h"

namespace tritile {

void SoundButton::Update() {
    const Button* button = GetComponent<Button>();
    const bool pressed = button && button->pressed();
    if (pressed && !wasPressed_)
        if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->ButtonClickedSound();
    wasPressed_ = pressed;
}

}  // namespace tritile
