#pragma once
// Gives a pressable element the button-click sound, at the press rather than the release.
#include "runtime/core/Component.h"

namespace tritile {

class SoundButton : public Component {
  protected:
    void Update() override;

  private:
    bool wasPressed_ = false;
};

}  // namespace tritile
