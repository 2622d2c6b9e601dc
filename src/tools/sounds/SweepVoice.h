#pragma once
// A sine whose pitch falls (or rises) from one frequency towards another: the body of clicks, thumps, pops
// and drums.
#include "tools/sounds/Envelope.h"
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class SweepVoice {
  public:
    struct Settings {
        double from = 150, to = 55;  // Hz
        double glide = 0.03;         // time constant of the move, seconds
        Envelope amp = Envelope::Struck(0.002, 0.08);
    };

    explicit SweepVoice(Settings settings) : settings_(settings) {}

    SoundBuffer Render(double seconds) const;

  private:
    Settings settings_;
};

}  // namespace tritile
