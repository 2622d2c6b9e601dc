#pragma once
// A warm pad: two saws a few cents apart, one on each side, through a low pass that opens and closes
// slowly. The sweep follows the piece's clock rather than the note's, so consecutive chords join smoothly.
#include "tools/sounds/Envelope.h"
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class PadVoice {
  public:
    struct Settings {
        Envelope amp{0.8, 1.5, 0.7, 1.2};
        double detuneCents = 7;
        double cutoff = 1000;     // Hz, at the middle of the sweep
        double sweep = 0.35;      // how far the cutoff moves, as a part of it
        double sweepPeriod = 16;  // seconds; a loop should be a whole number of periods
    };

    explicit PadVoice(Settings settings) : settings_(settings) {}

    // Stereo; `start` is where the note falls in the piece, in seconds.
    SoundBuffer Render(double hz, double held, double start) const;

  private:
    Settings settings_;
};

}  // namespace tritile
