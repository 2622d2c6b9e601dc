/*
 * Turns a frequency and a Q into filter coefficients: Angle works out the cosine and alpha that
 * the three factories share, and the constructor divides their results by a0.
 */
#include "tools/sounds/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sounds/SoundBuffer.h"

namespace tritile {

namespace {

struct Angle {
    double cosw, alpha;
    Angle(double hz, double q) {
        // Kept from 10 Hz to 0.49 of the sample rate; at half the rate w would be pi and alpha
        // would drop to 0.
        const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, SoundBuffer::kSampleRate * 0.49) /
                         SoundBuffer::kSampleRate;
        cosw = std::cos(w);
        alpha = std::sin(w) / (2 * q);
    }
};

}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const Angle a(hz, q);
    return {(1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha};
}

Biquad Biquad::HighPass(double hz, double q) {
    const Angle a(hz, q);
    return {(1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha};
}

Biquad Biquad::BandPass(double hz, double q) {
    const Angle a(hz, q);
    return {a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha};
}

void Biquad::Retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

}  // namespace tritile
