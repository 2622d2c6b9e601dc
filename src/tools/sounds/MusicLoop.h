#pragma once
// The music: a calm loop of 24 bars at 90 beats a minute (64 s), stereo. Every note's tail and every echo
// that would ring past the end is folded back over the start, so the loop repeats without a seam.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class MusicLoop {
  public:
    static constexpr double kBeatsPerMinute = 90;
    static constexpr int kBars = 24;
    static constexpr double kBeat = 60 / kBeatsPerMinute;
    static constexpr double kLength = kBars * 4 * kBeat;

    static SoundBuffer Render();
};

}  // namespace tritile
