#pragma once
// The short pieces that mark a level's turns: its start, a second chance, a win and a loss.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class JingleSounds {
  public:
    static SoundBuffer StartPlay();
    static SoundBuffer SecondChance();
    static SoundBuffer Win();
    static SoundBuffer GameOver();
};

}  // namespace tritile
