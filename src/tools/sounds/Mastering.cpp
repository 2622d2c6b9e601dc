/*
 * Brings a rendered buffer to its final level in place. One-shot effects are filtered, faded and
 * then scaled by their peak; loops are scaled by RMS and have their peaks rounded. A loop's tails
 * must be wrapped before that, because the level is measured over whatever frames the buffer
 * holds.
 */
#include "tools/sounds/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sounds/Biquad.h"
#include "tools/sounds/Pitch.h"

namespace tritile {

namespace {

// Samples up to 80% of the ceiling pass unchanged; tanh bends the rest, starting with slope 1 so
// there is no corner at the knee. With a ceiling of 1, an input of 1 becomes 0.8 + 0.2 * tanh(1),
// about 0.95.
float SoftCeiling(float x, float ceiling) {
    const float knee = 0.8f * ceiling;
    const float size = std::abs(x);
    if (size <= knee) return x;
    const float rounded = knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
    return std::copysign(rounded, x);
}

}  // namespace

void Mastering::Fade(SoundBuffer& sound, double fadeIn, double fadeOut) {
    const std::size_t frames = sound.frames();
    // Clamped to the buffer, so in a short sound the two fades may overlap and multiply.
    const std::size_t in = std::min(frames, SoundBuffer::FrameOf(fadeIn));
    const std::size_t out = std::min(frames, SoundBuffer::FrameOf(fadeOut));
    auto shape = [](double x) {
        const double s = std::sin(std::numbers::pi / 2 * x);
        return static_cast<float>(s * s);
    };
    for (int c = 0; c < sound.channels(); ++c) {
        for (std::size_t i = 0; i < in; ++i) sound.At(i, c) *= shape(static_cast<double>(i) / in);
        // The last frame lands exactly on zero.
        for (std::size_t i = 0; i < out; ++i)
            sound.At(frames - 1 - i, c) *= shape(static_cast<double>(i) / std::max<std::size_t>(1, out - 1));
    }
}

void Mastering::FinishEffect(SoundBuffer& sound, double peakDb, double fadeOut, double fadeIn) {
    for (int c = 0; c < sound.channels(); ++c) {
        Biquad dc = Biquad::HighPass(20);
        for (std::size_t i = 0; i < sound.frames(); ++i) sound.At(i, c) = dc.Process(sound.At(i, c));
    }
    // After the filter, whose output need not end at zero, and before the peak is measured, which
    // a fade can lower.
    Fade(sound, fadeIn, fadeOut);
    const float peak = sound.Peak();
    if (peak > 0) sound.Scale(static_cast<float>(Decibels(peakDb) / peak));
}

void Mastering::FinishLoop(SoundBuffer& sound, double rmsDb, double ceilingDb) {
    const auto ceiling = static_cast<float>(Decibels(ceilingDb));
    // Rounding the peaks takes a little level away; a second pass makes up for it.
    for (int pass = 0; pass < 2; ++pass) {
        const float rms = sound.Rms();
        if (rms <= 0) return;
        sound.Scale(static_cast<float>(Decibels(rmsDb) / rms));
        for (float& s : sound.samples()) s = SoftCeiling(s, ceiling);
    }
}

void Mastering::Wrap(SoundBuffer& sound, std::size_t frames) {
    // Past this check the modulo has a nonzero divisor, and a tail longer than the loop goes round
    // more than once.
    if (frames == 0 || sound.frames() <= frames) return;
    for (std::size_t i = frames; i < sound.frames(); ++i)
        for (int c = 0; c < sound.channels(); ++c) sound.At(i % frames, c) += sound.At(i, c);
    sound.Resize(frames);
}

}  // namespace tritile
