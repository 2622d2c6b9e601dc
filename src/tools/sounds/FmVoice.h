#pragma once
// Two-operator FM: a sine carrier whose phase is swung by a modulator. A falling index gives electric
// pianos and bells; an index that follows the loudness gives brass, brighter as it swells.
#include "tools/sounds/Envelope.h"
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class FmVoice {
  public:
    struct Settings {
        Envelope amp;
        double ratio = 1;         // modulator frequency over carrier frequency
        double index = 1.5;       // peak modulation depth, radians
        double indexDecay = 0.4;  // time constant of the index's fall, seconds
        double indexFloor = 0.2;  // part of the index that stays
        bool indexFollowsAmp = false;
        double vibratoHz = 5.5;
        double vibratoCents = 0;  // 0: none
        double vibratoDelay = 0.2;
        double bendCents = 0;  // glide by the end of the note, from `bendAfter` seconds on
        double bendAfter = 0;
    };

    explicit FmVoice(Settings settings) : settings_(settings) {}

    // Mono; lasts until the release after `held` is over.
    SoundBuffer Render(double hz, double held) const;

  private:
    Settings settings_;
};

}  // namespace tritile
