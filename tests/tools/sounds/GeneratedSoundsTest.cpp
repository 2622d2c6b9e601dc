// Measures the sounds the build wrote, the files the game will play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/sounds/MusicLoop.h"
#include "tools/sounds/Pitch.h"
#include "tools/sounds/SoundCatalog.h"
#include "tools/sounds/WavFile.h"

namespace tritile::test {
namespace {

const std::filesystem::path kFolder = TRITILE_GENERATED_SOUNDS_DIR;

// Splits the build's comma-separated list and keeps its order, which the comparison with the
// game's names depends on.
std::vector<std::string> BuildNames() {
    std::vector<std::string> names;
    std::stringstream list(TRITILE_SOUND_NAMES);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}

SoundBuffer Load(const std::string& name) {
    auto sound = WavFile::Read(kFolder / (name + ".wav"));
    // ASSERT_TRUE works only in functions returning void, so a failed read is recorded here and
    // the caller goes on with whatever value the result holds.
    EXPECT_TRUE(sound) << sound.error;
    return std::move(sound.value);
}

// Binary mode keeps the bytes as they are on disk, as a comparison with freshly encoded ones
// needs. A file that cannot be opened gives "".
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Crossings of zero a second: for sounds of one design, it goes up with the pitch.
double CrossingRate(const SoundBuffer& sound) {
    int crossings = 0;
    // Zero counts as positive, so the samples -1, 0, 1 make one crossing, not two. A plain 440 Hz
    // tone crosses about 880 times a second.
    for (std::size_t i = 1; i < sound.frames(); ++i) crossings += (sound.At(i - 1) < 0) != (sound.At(i) < 0);
    return crossings / sound.seconds();
}

TEST(GeneratedSounds, EveryNameTheGameAsksForIsMadeAndBuilt) {
    const std::vector<std::string> game = {"Button",
                                           "tile_touch",
                                           "tile_completed",
                                           "tile_completed_1",
                                           "tile_completed_2",
                                           "tile_completed_3",
                                           "tile_completed_4",
                                           "tile_completed_5",
                                           "tray_warning",
                                           "secondchance",
                                           "startplay",
                                           "win",
                                           "gameover",
                                           "gold_earn",
                                           "star_1",
                                           "star_2",
                                           "star_3",
                                           "giftopen",
                                           "music"};
    std::vector<std::string> catalog;
    for (const auto& entry : SoundCatalog::All()) catalog.emplace_back(entry.name);
    // Comparing vectors checks the order too, so a new sound goes in the same place in the
    // catalog, the build's list and this one.
    EXPECT_EQ(catalog, game);
    // The build lists its outputs by hand; a sound missing there would never be regenerated.
    EXPECT_EQ(BuildNames(), game);
    // Being listed does not prove that a sound was written, so the file itself is looked for.
    for (const auto& name : game)
        EXPECT_TRUE(std::filesystem::is_regular_file(kFolder / (name + ".wav"))) << name;
    EXPECT_EQ(SoundCatalog::Find("no such sound"), nullptr);
}

// Holds only while each render is repeatable: one that drew on the clock or on an unseeded random
// source would differ from its file.
TEST(GeneratedSounds, RenderingAgainGivesTheSameBytes) {
    for (const auto& entry : SoundCatalog::All()) {
        const std::string again = WavFile::Encode(entry.render());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole sound files; the
        // name is enough.
        EXPECT_TRUE(again == Bytes(kFolder / (std::string(entry.name) + ".wav"))) << entry.name;
    }
}

TEST(GeneratedSounds, StarsRiseInPitch) {
    const double first = CrossingRate(Load("star_1"));
    const double second = CrossingRate(Load("star_2"));
    const double third = CrossingRate(Load("star_3"));
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST(GeneratedSounds, MatchChimesClimbWithTheCombo) {
    double below = CrossingRate(Load("tile_completed"));
    for (const char* step : {"tile_completed_1", "tile_completed_2", "tile_completed_3", "tile_completed_4",
                             "tile_completed_5"}) {
        const double rate = CrossingRate(Load(step));
        EXPECT_GT(rate, below) << step;
        // Each chime becomes the bar for the next, so all six, from the plain one to the fifth
        // step, must rise strictly.
        below = rate;
    }
}

// The parameter is the sound's name without its extension, as Load takes it.
class GeneratedEffect : public testing::TestWithParam<std::string> {};

TEST_P(GeneratedEffect, IsShortUnclippedAndStartsAndEndsInSilence) {
    const SoundBuffer sound = Load(GetParam());
    // Has to stop the test: with no frames, At(0) would have nothing to read and frames() - 1
    // would wrap round to a huge index.
    ASSERT_GT(sound.frames(), 0u);
    EXPECT_EQ(sound.channels(), 1);
    EXPECT_GE(sound.seconds(), 0.05);
    EXPECT_LT(sound.seconds(), 3.0);
    // The win sound is held to a narrower range than the 0.05 to 3 seconds allowed to every
    // effect.
    if (GetParam() == "win") {
        EXPECT_GE(sound.seconds(), 1.5);
        EXPECT_LE(sound.seconds(), 2.5);
    }
    // As amplitudes, -1 dB is about 0.89 of full scale and -12 dB about 0.25, so the peak has to
    // lie between the two.
    EXPECT_LT(sound.Peak(), Decibels(-1));
    EXPECT_GT(sound.Peak(), Decibels(-12)) << "too quiet to sit over the music";
    // A sound heard from silence clicks if its first sample is not near zero, and one cut off while it
    // still rings clicks at its last.
    EXPECT_LT(std::abs(sound.At(0)), 1e-3);
    EXPECT_LT(std::abs(sound.At(sound.frames() - 1)), 1e-3);
    float last = 0;
    // Takes the loudest sample of the last 5 ms, since a single final sample may be near zero
    // merely because the wave is crossing there. With a peak of 0.5 this stretch must stay below
    // 0.01.
    for (std::size_t i = sound.frames() - SoundBuffer::FrameOf(0.005); i < sound.frames(); ++i)
        last = std::max(last, std::abs(sound.At(i)));
    EXPECT_LT(last, 0.02f * sound.Peak()) << "still ringing at the end";
}

// A new effect is measured only once it is named here. The music stays out because it is stereo
// and far longer than 3 seconds, and the middle chimes are covered by the climbing test alone.
INSTANTIATE_TEST_SUITE_P(Effects, GeneratedEffect,
                         testing::Values("Button", "tile_touch", "tile_completed", "tile_completed_1",
                                         "tile_completed_5", "tray_warning", "secondchance", "startplay",
                                         "win", "gameover", "gold_earn", "star_1", "star_2", "star_3",
                                         "giftopen"));

TEST(GeneratedMusic, IsALongQuietStereoLoop) {
    const SoundBuffer music = Load("music");
    EXPECT_EQ(music.channels(), 2);
    EXPECT_GE(music.seconds(), 60.0);
    EXPECT_NEAR(music.seconds(), MusicLoop::kLength, 1e-3);
    EXPECT_LT(music.Peak(), Decibels(-1));
    // Turns the RMS level into decibels; -18 give or take 1.5 means an RMS between about 0.106 and
    // 0.150.
    EXPECT_NEAR(20 * std::log10(music.Rms()), -18, 1.5);
}

TEST(GeneratedMusic, EndLeadsSmoothlyIntoTheStart) {
    const SoundBuffer music = Load("music");
    const std::size_t n = music.frames();
    const std::size_t before = SoundBuffer::FrameOf(0.01);
    // The loop below reads back as far as frame n - before, and the unsigned subtraction would
    // wrap if the music were shorter than that.
    ASSERT_GT(n, before);
    // Each channel is judged against its own steps, since a jump in just one of them would still
    // be heard.
    for (int c = 0; c < 2; ++c) {
        // The step across the joint must look like the steps just before it. (Just after it, the notes of
        // the first beat start; their attacks are still silent on the first sample.)
        float steepest = 0;
        // Walks backwards from the last pair of samples, n - 1 and n - 2, through the final 10 ms.
        for (std::size_t i = 1; i < before; ++i)
            steepest = std::max(steepest, std::abs(music.At(n - i, c) - music.At(n - i - 1, c)));
        EXPECT_GT(steepest, 0.f) << "silent at the joint, which proves nothing";
        // If the steepest step was 0.02, going from 0.10 at the end to 0.11 at the start passes,
        // while going to 0.15 fails.
        EXPECT_LE(std::abs(music.At(0, c) - music.At(n - 1, c)), steepest) << "channel " << c;
    }
}

}  // namespace
}  // namespace tritile::test
