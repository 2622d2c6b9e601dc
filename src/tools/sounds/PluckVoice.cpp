#include "tools/sounds/PluckVoice.h"

#include <cmath>
#include <vector>

#include "tools/sounds/Envelope.h"
#include "tools/sounds/Noise.h"

namespace tritile {

SoundBuffer PluckVoice::Render(double hz, double seconds, std::uint64_t seed) const {
    SoundBuffer out = SoundBuffer::Seconds(1, seconds);
    const std::size_t frames = out.frames();
    if (frames == 0) return out;
    // The two-point average in the loop delays by half a sample; the rest is a fractional delay read
    // by linear interpolation, so the string is in tune at any pitch.
    const double period = SoundBuffer::kSampleRate / hz;
    const double delay = period - 0.5;
    const auto whole = static_cast<std::size_t>(delay);
    const double frac = delay - static_cast<double>(whole);
    const double gain = std::pow(10.0, -3.0 / (hz * settings_.ring));

    // The excitation: one period of noise, low-passed for a duller pluck, with its mean taken out so the
    // string carries no offset.
    Noise noise(seed);
    const auto burst = static_cast<std::size_t>(std::ceil(period));
    std::vector<double> excitation(burst);
    const double smooth = 1 - 0.85 * (1 - settings_.brightness);
    double low = 0, mean = 0;
    for (double& e : excitation) {
        low += smooth * (noise.Sample() - low);
        e = low;
        mean += low;
    }
    mean /= static_cast<double>(burst);

    std::vector<double> y(frames, 0.0);
    auto past = [&](std::size_t i, std::size_t back) { return i >= back ? y[i - back] : 0.0; };
    for (std::size_t i = 0; i < frames; ++i) {
        const double a = (1 - frac) * past(i, whole) + frac * past(i, whole + 1);
        const double b = (1 - frac) * past(i, whole + 1) + frac * past(i, whole + 2);
        y[i] = (i < burst ? excitation[i] - mean : 0.0) + gain * 0.5 * (a + b);
    }
    const Envelope shape{settings_.attack, 1e9, 1, settings_.release};
    const double held = seconds - settings_.release;
    for (std::size_t i = 0; i < frames; ++i)
        out.At(i) =
            static_cast<float>(y[i] * shape.At(static_cast<double>(i) / SoundBuffer::kSampleRate, held));
    return out;
}

}  // namespace tritile
