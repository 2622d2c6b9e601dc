#pragma once
// Filtered noise: a shaker, the brush of a tap, the swoosh of paper. The band can sweep from one centre
// to another, the way a swoosh rises.
#include <cstdint>

#include "tools/sounds/Envelope.h"
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class NoiseVoice {
  public:
    struct Settings {
        Envelope amp = Envelope::Struck(0.001, 0.03);
        double fromHz = 6000, toHz = 6000;  // centre of the band at the start and after `sweep`
        double sweep = 0.3;                 // seconds, an exponential path
        double q = 1;
        double held = 1e9;  // when `amp` is let go
    };

    explicit NoiseVoice(Settings settings) : settings_(settings) {}

    SoundBuffer Render(double seconds, std::uint64_t seed) const;

  private:
    Settings settings_;
};

}  // namespace tritile
