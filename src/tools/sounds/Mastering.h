#pragma once
// The last steps before a sound is written: its level, and edges that start and end in silence.
#include "tools/sounds/SoundBuffer.h"

namespace tritile {

class Mastering {
  public:
    // An effect: offset removed, faded in over `fadeIn` and out over the last `fadeOut` seconds, the
    // loudest sample set to `peakDb` (below full scale).
    static void FinishEffect(SoundBuffer& sound, double peakDb, double fadeOut, double fadeIn = 0.001);
    // A loop: no fades, since its end runs into its start; the overall level set to `rmsDb`, and the few
    // peaks above `ceilingDb` rounded off by a curve without memory, which keeps the joint intact.
    static void FinishLoop(SoundBuffer& sound, double rmsDb, double ceilingDb);

    // Raised-cosine fades at both ends.
    static void Fade(SoundBuffer& sound, double fadeIn, double fadeOut);
    // Moves the end of every note past `frames` round to the start, then cuts there, so the start
    // carries the tails of the end as it will when the loop repeats.
    static void Wrap(SoundBuffer& sound, std::size_t frames);
};

}  // namespace tritile
