#pragma once
// A small hall: eight damped feedback combs in parallel and four allpasses in series for each side, with
// slightly different lengths left and right so that a mono send comes back wide. Returns only the reverb.
#include <cstddef>
#include <vector>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class Reverb {
  public:
    struct Settings {
        double feedback = 0.84;  // longer tails towards 1
        double damping = 0.35;   // how fast the highs fade, 0 to 1
        double preDelay = 0.02;  // seconds before the first reflection
    };

    explicit Reverb(Settings settings);

    // The reverb of a send (mono, or stereo summed), as a stereo buffer as long as the send.
    SoundBuffer Wet(const SoundBuffer& send);
    // The same for a send that repeats forever: the tail of the end comes back over the start.
    SoundBuffer WetLooped(const SoundBuffer& send);

    // Mixes the reverb of a finished effect back into it, `wet` loud.
    static void AddTo(SoundBuffer& sound, float wet, Settings settings);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<Allpass> allpasses;
    };

    float Step(Side& side, float in) const;

    Settings settings_;
    std::vector<float> pre_;
    std::size_t preAt_ = 0;
    Side left_, right_;
};

}  // namespace tritile
