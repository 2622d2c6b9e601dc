/*
 * Renders a mono sine whose frequency moves exponentially from `from` towards `to`, shaped by the
 * amplitude envelope.
 */
#include "tools/sounds/SweepVoice.h"

#include <cmath>
#include <numbers>

namespace tritile {

SoundBuffer SweepVoice::Render(double seconds) const {
    const Settings& s = settings_;
    SoundBuffer out = SoundBuffer::Seconds(1, seconds);
    const double dt = 1.0 / SoundBuffer::kSampleRate;
    double phase = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) * dt;
        // After one `glide` about 63% of the way is covered: 150 to 55 Hz stands near 90 Hz.
        const double f = s.to + (s.from - s.to) * std::exp(-t / s.glide);
        out.At(i) = static_cast<float>(s.amp.At(t, seconds) * std::sin(phase));
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase = std::fmod(phase + 2 * std::numbers::pi * f * dt, 2 * std::numbers::pi);
    }
    return out;
}

}  // namespace tritile
