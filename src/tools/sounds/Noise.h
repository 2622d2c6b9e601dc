#pragma once
// White noise from a fixed seed. Written out rather than taken from <random>, whose distributions may differ
// between standard libraries: the sounds must come out byte for byte the same on every build.
#include <cstdint>

namespace tritile {

class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    // splitmix64: every seed, zero included, gives a full-quality stream.
    std::uint64_t NextBits() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
    // Uniform in [-1, 1).
    float Sample() { return static_cast<float>(2 * Unit() - 1); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }

  private:
    std::uint64_t state_;
};

}  // namespace tritile
