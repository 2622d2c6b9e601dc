// A looping piece sends the same bars round forever; its echoes and hall must sound as they would on the
// hundredth time round, not the first.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tools/sounds/EchoDelay.h"
#include "tools/sounds/Noise.h"
#include "tools/sounds/Reverb.h"

namespace tritile::test {
namespace {

// A 3-second loop of short noise bursts, one of them right at the end.
SoundBuffer Bars() {
    SoundBuffer send = SoundBuffer::Seconds(1, 3);
    Noise noise(9);
    for (double at : {0.1, 1.2, 2.95})
        for (std::size_t i = 0; i < 400; ++i) send.At(SoundBuffer::FrameOf(at) + i) = 0.5f * noise.Sample();
    return send;
}

TEST(LoopedEffects, SoundAsIfTheLoopHadBeenPlayingForever) {
    const struct {
        const char* name;
        std::function<SoundBuffer(const SoundBuffer&, bool looped)> wet;
    } cases[] = {
        {"reverb",
         [](const SoundBuffer& send, bool looped) {
             Reverb reverb({0.86, 0.4, 0.03});
             return looped ? reverb.WetLooped(send) : reverb.Wet(send);
         }},
        {"echo",
         [](const SoundBuffer& send, bool looped) {
             EchoDelay echo(0.33, 0.5);
             return looped ? echo.WetLooped(send) : echo.Wet(send);
         }},
    };
    const SoundBuffer bars = Bars();
    SoundBuffer played = SoundBuffer::Seconds(1, 8 * bars.seconds());
    for (int i = 0; i < 8; ++i) played.Mix(bars, i * bars.frames());
    for (const auto& c : cases) {
        const SoundBuffer looped = c.wet(bars, true);
        const SoundBuffer long_run = c.wet(played, false);
        ASSERT_EQ(looped.frames(), bars.frames());
        float worst = 0, level = 0;
        for (std::size_t i = 0; i < looped.frames(); ++i)
            for (int ch = 0; ch < 2; ++ch) {
                worst = std::max(worst, std::abs(looped.At(i, ch) - long_run.At(7 * bars.frames() + i, ch)));
                level = std::max(level, std::abs(looped.At(i, ch)));
            }
        EXPECT_GT(level, 0.f) << c.name;
        EXPECT_LT(worst, 1e-4f * level) << c.name;
    }
}

}  // namespace
}  // namespace tritile::test
