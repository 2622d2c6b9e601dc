#pragma once
// A struck object as a few decaying sine modes: bells, glass, porcelain, wood and coins differ only in the
// ratios of their modes and how fast each one dies.
#include <vector>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class ModalVoice {
  public:
    struct Mode {
        double ratio;  // of the struck frequency
        float gain;
        double decay;  // time constant, seconds
    };

    ModalVoice(std::vector<Mode> modes, double attack = 0.0015) : modes_(std::move(modes)), attack_(attack) {}

    // Mono, `seconds` long; modes above the audible range are left out.
    SoundBuffer Render(double hz, double seconds) const;

  private:
    std::vector<Mode> modes_;
    double attack_;
};

}  // namespace tritile
