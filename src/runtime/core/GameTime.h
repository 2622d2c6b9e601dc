#pragma once
// Game time is counted in whole nanoseconds so that it never drifts: sixty frames of 1/60 s add up to exactly
// the same count on every run, however long the game has been running.
//
// The rule for waits: a wait of d seconds that begins at frame N ends at the first later frame M whose game
// time has advanced by at least d minus one microsecond (Reached below). The microsecond absorbs the rounding
// of frame steps such as 1/30 s to whole nanoseconds; no real wait is that close to a frame boundary. So 0.2
// s at 60 frames a second ends on the 12th frame after it began, and a wait of 0 ends on the next frame.
#include <cstdint>

namespace tritile {

using Ticks = std::int64_t;  // nanoseconds of game time

constexpr Ticks kTicksPerSecond = 1'000'000'000;
constexpr Ticks kWaitTolerance = 1'000;  // one microsecond

constexpr Ticks ToTicks(double seconds) {
    const double t = seconds * static_cast<double>(kTicksPerSecond);
    return static_cast<Ticks>(t < 0 ? t - 0.5 : t + 0.5);
}
constexpr double ToSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// True once `elapsed` game time has covered a wait of `duration`.
constexpr bool Reached(Ticks elapsed, Ticks duration) {
    return elapsed >= duration - kWaitTolerance;
}

// The clock every component reads. Frames advance it by their step; fixed steps run on their own count.
struct GameTime {
    static constexpr Ticks kFixedStep = 20'000'000;      // 0.02 s physics step
    static constexpr Ticks kMaxFrameStep = 100'000'000;  // a long frame (a stall) counts as 0.1 s

    Ticks now = 0;        // game time at the current frame
    Ticks frameStep = 0;  // the current frame's step
    Ticks fixedNow = 0;   // game time of the last fixed step
    std::int64_t frameCount = 0;

    float deltaTime() const { return static_cast<float>(ToSeconds(frameStep)); }
    float time() const { return static_cast<float>(ToSeconds(now)); }
    static float fixedDeltaTime() { return static_cast<float>(ToSeconds(kFixedStep)); }
};

}  // namespace tritile
