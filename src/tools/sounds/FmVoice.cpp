/*
 * Renders a note sample by sample: vibrato and bend add up in cents, the cents set the frequency,
 * and that moves two running phases.
 */
#include "tools/sounds/FmVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tritile {

SoundBuffer FmVoice::Render(double hz, double held) const {
    const Settings& s = settings_;
    const double length = s.amp.Length(held);
    SoundBuffer out = SoundBuffer::Seconds(1, length);
    const double dt = 1.0 / SoundBuffer::kSampleRate;
    constexpr double kTau = 2 * std::numbers::pi;
    double carrier = 0, modulator = 0;
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) * dt;
        double cents = 0;
        if (s.vibratoCents > 0 && t > s.vibratoDelay) {
            const double fadeIn = std::min(1.0, (t - s.vibratoDelay) / 0.3);
            cents += s.vibratoCents * fadeIn * std::sin(kTau * s.vibratoHz * (t - s.vibratoDelay));
        }
        if (s.bendCents != 0 && t > s.bendAfter) {
            const double x = std::min(1.0, (t - s.bendAfter) / std::max(1e-3, length - s.bendAfter));
            // Eases in and out: halfway through the glide x is 0.5 and the factor 0.5, so a bend
            // of -90 cents stands at -45.
            cents += s.bendCents * x * x * (3 - 2 * x);
        }
        const double f = hz * std::exp2(cents / 1200);
        const double amp = s.amp.At(t, held);
        double index = s.index * (s.indexFloor + (1 - s.indexFloor) * std::exp(-t / s.indexDecay));
        if (s.indexFollowsAmp) index *= amp;
        out.At(i) = static_cast<float>(amp * std::sin(carrier + index * std::sin(modulator)));
        // Phases are summed step by step, not computed from t, so a changing pitch causes no jump.
        // Wrapping at a full turn keeps them small without changing the sine.
        carrier = std::fmod(carrier + kTau * f * dt, kTau);
        modulator = std::fmod(modulator + kTau * f * s.ratio * dt, kTau);
    }
    return out;
}

}  // namespace tritile
