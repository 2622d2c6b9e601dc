#include "tools/sounds/Mastering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/sounds/Noise.h"
#include "tools/sounds/Pitch.h"

namespace tritile::test {
namespace {

SoundBuffer Mono(std::vector<float> samples) {
    SoundBuffer sound(1, samples.size());
    sound.samples() = std::move(samples);
    return sound;
}

TEST(Mastering, WrapFoldsTailsOverTheStart) {
    // A loop of 4 frames: what rings on after it lands on the start, however many times round.
    const struct {
        std::vector<float> rendered;
        std::vector<float> loop;
    } cases[] = {
        {{1, 2, 3, 4, 10, 20}, {11, 22, 3, 4}},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1, 5}, {3, 5, 0, 0}},
        {{1, 2, 3}, {1, 2, 3}},  // shorter than the loop: left as it is
    };
    for (const auto& c : cases) {
        SoundBuffer sound = Mono(c.rendered);
        Mastering::Wrap(sound, 4);
        EXPECT_EQ(sound.samples(), c.loop);
    }
}

TEST(Mastering, WrapKeepsStereoChannelsApart) {
    SoundBuffer sound(2, 3);
    sound.samples() = {1, -1, 0, 0, 5, 7};
    Mastering::Wrap(sound, 2);
    EXPECT_EQ(sound.samples(), (std::vector<float>{6, 6, 0, 0}));
}

TEST(Mastering, EffectStartsAndEndsInSilenceAtItsPeak) {
    SoundBuffer sound = SoundBuffer::Seconds(1, 0.2);
    for (float& s : sound.samples()) s = 0.3f;  // a step on and off, the worst case for a click
    sound.At(4000) = 0.9f;
    Mastering::FinishEffect(sound, -3, 0.05);
    EXPECT_NEAR(sound.Peak(), Decibels(-3), 1e-6);
    EXPECT_EQ(sound.At(0), 0.f);
    EXPECT_NEAR(sound.At(sound.frames() - 1), 0.f, 1e-7);
    EXPECT_LT(std::abs(sound.At(1)), 0.01f);
}

TEST(Mastering, LoopHitsItsLevelWithPeaksUnderTheCeiling) {
    SoundBuffer sound = SoundBuffer::Seconds(2, 1);
    Noise noise(3);
    for (float& s : sound.samples()) s = 0.05f * noise.Sample();
    sound.At(100, 1) = 0.9f;
    sound.At(200, 0) = -0.9f;
    Mastering::FinishLoop(sound, -18, -1.5);
    EXPECT_NEAR(20 * std::log10(sound.Rms()), -18, 0.1);
    EXPECT_LT(sound.Peak(), Decibels(-1.5));
    EXPECT_LT(sound.At(200, 0), -0.5f);  // rounded, never flipped
}

}  // namespace
}  // namespace tritile::test
