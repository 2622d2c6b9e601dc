/*
 * Adds up decaying sines, one per mode, into a mono buffer, then shapes the first few samples of
 * the sum with a shared attack.
 */
#include "tools/sounds/ModalVoice.h"

#include <cmath>
#include <numbers>

#include "tools/sounds/Envelope.h"

namespace tritile {

SoundBuffer ModalVoice::Render(double hz, double seconds) const {
    SoundBuffer out = SoundBuffer::Seconds(1, seconds);
    const Envelope rise{attack_, 1e9, 1, 0};
    for (const Mode& mode : modes_) {
        const double f = hz * mode.ratio;
        // Modes close to half the sample rate are dropped, as beyond it they would alias down to
        // false pitches.
        if (f >= SoundBuffer::kSampleRate * 0.45) continue;
        const double step = 2 * std::numbers::pi * f / SoundBuffer::kSampleRate;
        // Each mode starts at a different phase so the strike is not one spike of every mode at once.
        const double phase = mode.ratio * 1.7;
        // Multiplying by this once per sample brings the level to 1/e after `decay` seconds.
        const double fall = std::exp(-1.0 / (mode.decay * SoundBuffer::kSampleRate));
        double level = mode.gain;
        for (std::size_t i = 0; i < out.frames(); ++i) {
            out.At(i) += static_cast<float>(level * std::sin(phase + step * static_cast<double>(i)));
            level *= fall;
            // The level only falls, so the rest of this mode is inaudible; the other modes still
            // run.
            if (level < 1e-6) break;
        }
    }
    for (std::size_t i = 0; i < out.frames() && i < SoundBuffer::FrameOf(attack_) + 1; ++i)
        out.At(i) *= static_cast<float>(rise.At(static_cast<double>(i) / SoundBuffer::kSampleRate, 1e9));
    return out;
}

}  // namespace tritile
