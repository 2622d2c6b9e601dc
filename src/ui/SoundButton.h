#pragma once
// Gives a pressable element the button-click sound, at the press rather than the release. It listens to the
// press itself: a tap whose press and release fall into one frame is never seen pressed by a frame hook.
#include "runtime/core/Component.h"

namespace tritile {

class SoundButton : public Component {
  protected:
    void Awake() override;
};

}  // namespace tritile
