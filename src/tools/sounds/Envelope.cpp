/*
 * Joins two curves into one loudness: Held gives the level up to let-go, and At fades the level
 * reached there to zero.
 */
#include "tools/sounds/Envelope.h"

#include <cmath>
#include <numbers>

namespace tritile {

namespace {

double Held(const Envelope& e, double t) {
    if (t <= 0) return 0;
    if (t < e.attack) {
        // The squared sine is flat at both ends; halfway through the attack it gives 0.5.
        const double s = std::sin(std::numbers::pi / 2 * t / e.attack);
        return s * s;
    }
    return e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

}  // namespace

double Envelope::At(double t, double held) const {
    if (t < held) return Held(*this, t);
    const double since = t - held;
    if (since >= release) return 0;
    const double c = std::cos(std::numbers::pi / 2 * since / release);
    return Held(*this, held) * c * c;
}

}  // namespace tritile
