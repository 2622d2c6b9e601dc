/*
 * Shapes seeded noise with a band-pass filter and an envelope, so the same settings, length and
 * seed repeat the same sound.
 */
#include "tools/sounds/NoiseVoice.h"

#include <algorithm>
#include <cmath>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Noise.h"

namespace tritile {

SoundBuffer NoiseVoice::Render(double seconds, std::uint64_t seed) const {
    const Settings& s = settings_;
    SoundBuffer out = SoundBuffer::Seconds(1, seconds);
    Noise noise(seed);
    auto centre = [&](double t) {
        // Equal times cover equal pitch ratios: from 600 to 6000 Hz, halfway is about 1897 Hz. The
        // floor on `sweep` prevents division by zero.
        return s.fromHz * std::pow(s.toHz / s.fromHz, std::min(1.0, t / std::max(1e-3, s.sweep)));
    };
    Biquad band = Biquad::BandPass(centre(0), s.q);
    const bool moves = s.fromHz != s.toHz;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kSampleRate;
        if (moves && i % 32 == 0) band.Retune(Biquad::BandPass(centre(t), s.q));
        out.At(i) = static_cast<float>(s.amp.At(t, s.held)) * band.Process(noise.Sample());
    }
    return out;
}

}  // namespace tritile
