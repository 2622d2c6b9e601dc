#pragma once
// A second-order filter section (the audio cookbook's low, high and band pass), transposed direct form II.
namespace tritile {

class Biquad {
  public:
    static Biquad LowPass(double hz, double q = 0.7071);
    static Biquad HighPass(double hz, double q = 0.7071);
    // Unit gain at the centre.
    static Biquad BandPass(double hz, double q);

    // New coefficients, the state kept: a cutoff can move while a sound plays.
    void Retune(const Biquad& other);
    float Process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0, z2_ = 0;
};

}  // namespace tritile
