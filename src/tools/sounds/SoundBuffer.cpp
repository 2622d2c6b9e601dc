/*
 * Sample arithmetic on interleaved float buffers: adding one sound into another, cutting off a
 * tail, changing the level and measuring it. Mix works in place and never lengthens its target, so
 * the target needs its full length beforehand. Nothing here limits the sum, which may pass full
 * scale; Peak shows by how much, and Scale can bring it back.
 */
#include "tools/sounds/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tritile {

void SoundBuffer::Mix(const SoundBuffer& source, std::size_t at, float gain, float pan) {
    if (at >= frames()) return;
    const std::size_t count = std::min(source.frames(), frames() - at);
    // With equal channel counts the interleaved samples line up one to one, so a single loop
    // serves and `pan` has no effect.
    if (source.channels_ == channels_) {
        const float* from = source.samples_.data();
        float* to = samples_.data() + at * channels_;
        for (std::size_t i = 0; i < count * channels_; ++i) to[i] += gain * from[i];
        return;
    }
    if (source.channels_ == 1) {
        // Pan -1..1 becomes an angle of 0..pi/2. In the centre both factors are 0.7071 * 1.4142 =
        // 1, so each side gets plain `gain`; hard left gives 1.4142 and 0.
        const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * std::numbers::pi / 4;
        const float left = gain * static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
        const float right = gain * static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
        for (std::size_t i = 0; i < count; ++i) {
            At(at + i, 0) += left * source.At(i);
            At(at + i, 1) += right * source.At(i);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) At(at + i) += gain * 0.5f * (source.At(i, 0) + source.At(i, 1));
}

SoundBuffer SoundBuffer::Last(std::size_t count) const {
    SoundBuffer last(channels_, std::min(count, frames()));
    // Counts back by the new buffer's own size, already limited to what exists, so the start can't
    // fall before the first sample.
    std::copy(samples_.end() - static_cast<std::ptrdiff_t>(last.samples_.size()), samples_.end(),
              last.samples_.begin());
    return last;
}

void SoundBuffer::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float SoundBuffer::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

float SoundBuffer::Rms() const {
    if (samples_.empty()) return 0;
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / samples_.size()));
}

}  // namespace tritile
