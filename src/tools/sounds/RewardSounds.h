#pragma once
// The result popup's sounds: stars landing one after another, and a gift opening.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class RewardSounds {
  public:
    // `count` 1 to 3: each star lands a step higher up the chord than the one before.
    static SoundBuffer Star(int count);
    static SoundBuffer GiftOpen();
};

}  // namespace tritile
