#pragma once
// The sounds of touching things: buttons, tiles, a finished triple, coins.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class InterfaceSounds {
  public:
    static SoundBuffer Button();
    static SoundBuffer TileTouch();
    static SoundBuffer TileCompleted();
    static SoundBuffer GoldEarn();
};

}  // namespace tritile
