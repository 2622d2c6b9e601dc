#pragma once
// The sounds of touching things: buttons, tiles, a finished triple, coins.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class InterfaceSounds {
  public:
    static SoundBuffer Button();
    static SoundBuffer TileTouch();
    static constexpr int kComboSteps = 5;      // the highest combo step with a chime of its own
    static constexpr int kComboSemitones = 2;  // how far each step of a combo lifts the chime
    // `comboStep` 0: a match on its own; each quick match after it rings a step higher.
    static SoundBuffer TileCompleted(int comboStep = 0);
    // The tray holds all but one tile: two short falling beeps, clearly not a reward.
    static SoundBuffer TrayWarning();
    static SoundBuffer GoldEarn();
};

}  // namespace tritile
