/*
 * Hooks the button's press at Awake and asks the scene's sound manager for the click sound;
 * without a Button it does nothing.
 */
#include "ui/SoundButton.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"
#include "ui/SoundManager.h"

namespace tritile {

void SoundButton::Awake() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    button->onPressed.AddListener([self = Ref<SoundButton>(this)] {
        // Checked at each press, so disabling this component silences the button without unhooking
        // the listener.
        if (SoundButton* sound = self.get(); sound && sound->isActiveAndEnabled())
            if (SoundManager* sounds = SoundManager::Instance(sound->scene())) sounds->ButtonClickedSound();
    });
}

}  // namespace tritile
