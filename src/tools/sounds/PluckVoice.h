#pragma once
// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period long, softened
// a little on every turn. Seeded, so a note sounds the same on every build.
#include <cstdint>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class PluckVoice {
  public:
    struct Settings {
        double ring = 1.5;        // seconds for the string to fall by 60 dB
        double brightness = 0.5;  // 0 dull (a thumb) to 1 bright (a pick)
        double attack = 0.002;    // softens the noise burst
        double release = 0.08;    // fade at the end of `seconds`
    };

    explicit PluckVoice(Settings settings) : settings_(settings) {}

    SoundBuffer Render(double hz, double seconds, std::uint64_t seed) const;

  private:
    Settings settings_;
};

}  // namespace tritile
