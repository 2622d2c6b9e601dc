/*
 * Renders one stereo note by running a separate saw and low-pass filter for each side under a
 * shared envelope. The filter's sweep is computed from the note's place in the piece, so
 * overlapping notes with the same settings move together.
 */
#include "tools/sounds/PadVoice.h"

#include <cmath>
#include <numbers>

#include "tools/sounds/Biquad.h"

namespace tritile {

namespace {

// A saw with its jumps smoothed over one sample (polyBLEP), so high notes do not alias.
class Saw {
  public:
    Saw(double hz, double phase) : step_(hz / SoundBuffer::kSampleRate), phase_(phase) {}
    double Next() {
        double v = 2 * phase_ - 1;
        // The correction pulls samples next to the jump towards its middle: at phase 0 the raw -1
        // becomes 0.
        if (phase_ < step_) {
            const double x = phase_ / step_;
            v -= x + x - x * x - 1;
        } else if (phase_ > 1 - step_) {
            const double x = (phase_ - 1) / step_;
            v -= x * x + x + x + 1;
        }
        phase_ += step_;
        // One subtraction is enough while the step stays below 1, that is, while `hz` is below the
        // sample rate.
        if (phase_ >= 1) phase_ -= 1;
        return v;
    }

  private:
    double step_, phase_;
};

}  // namespace

SoundBuffer PadVoice::Render(double hz, double held, double start) const {
    const Settings& s = settings_;
    SoundBuffer out = SoundBuffer::Seconds(2, s.amp.Length(held));
    // Applied both ways, so 7 cents puts the sides 14 apart: 440 Hz becomes about 438.2 and 441.8.
    const double spread = std::exp2(s.detuneCents / 1200);
    Saw left(hz / spread, 0.1), right(hz * spread, 0.6);
    auto cutoffAt = [&](double t) {
        // With a cutoff of 950 and a sweep of 0.35 this moves between 617.5 and 1282.5 Hz.
        return s.cutoff * (1 + s.sweep * std::sin(2 * std::numbers::pi * (start + t) / s.sweepPeriod));
    };
    Biquad lowLeft = Biquad::LowPass(cutoffAt(0), 0.8), lowRight = lowLeft;
    constexpr std::size_t kRetune = 64;  // the sweep is slow: new coefficients every 1.5 ms are plenty
    for (std::size_t i = 0; i < out.frames(); ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::kSampleRate;
        if (i % kRetune == 0) {
            const Biquad tuned = Biquad::LowPass(cutoffAt(t), 0.8);
            lowLeft.Retune(tuned);
            lowRight.Retune(tuned);
        }
        const auto amp = static_cast<float>(s.amp.At(t, held));
        out.At(i, 0) = amp * lowLeft.Process(static_cast<float>(left.Next()));
        out.At(i, 1) = amp * lowRight.Process(static_cast<float>(right.Next()));
    }
    return out;
}

}  // namespace tritile
