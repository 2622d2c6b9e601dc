/*
 * Checks that a play session written to a text file can be replayed exactly, and that trace output
 * is stable enough to compare as text. The main test writes a table of frames, reads the file back
 * and plays it into a single Input, comparing step, size, pauses and input after each frame.
 * Frames are numbered from 1 and must be written and applied in that order, since a frame builds
 * on the state before it. Malformed files have to be refused with a message giving the line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/InputRecording.h"
#include "app/TraceFile.h"

using namespace tritile;

namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
        .string();
}

}  // namespace

// Frames as the loop records them come back, frame for frame, as the input the game saw: a tap, a drag, a
// back key, an odd float, a long frame, a resize and a bot trip home; frames with nothing stay as they were.
TEST(InputRecording, WhatIsWrittenComesBackFrameForFrame) {
    InputRecording header;
    // The largest 64-bit value, 2^64 - 1: it would not survive a trip through a signed integer or
    // a double.
    header.seed = 18446744073709551615u;
    header.width = 1080, header.height = 1920;
    header.calendar = 1766577600;
    header.ads = AdsMode::Off;
    header.daily = 4;
    // The values hold quotes, backslashes and a space, so they come back intact only if the writer
    // escapes them and the reader undoes it.
    header.store = {{"DataInGame", "{\"gold\":5,\"name\":\"a \\\"b\\\"\\n\"}"}, {"Level_1", "x y"}};

    struct Played {
        Ticks step;
        std::pair<int, int> size;
        Input::State input;
        bool home;
        // Has a default so that the rows without a pause can leave it out.
        std::vector<bool> pauses = {};
    };
    auto state = [](float x, float y, bool down, bool up, bool held, bool moved, bool back) {
        return Input::State{{x, y}, down, up, held, moved, back, {}, 0};
    };
    auto at = [](float x, float y, std::string keys = {}, float wheel = 0, bool back = false) {
        return Input::State{{x, y}, false, false, false, false, back, std::move(keys), wheel};
    };
    const Ticks s = InputRecording::kHeadlessStep;
    // Neighbouring rows differ in few things on purpose. The third repeats the pointer of the
    // second with only the button still held, so it depends on state carried over. 342.515015 and
    // 1e-7 come back equal only if floats are written with enough digits.
    const std::vector<Played> frames = {
        {s, {1080, 1920}, {}, false},
        {s, {1080, 1920}, state(342.515015f, 0.1f, true, false, true, true, false), false},
        {s, {1080, 1920}, state(342.515015f, 0.1f, false, false, true, false, false), false},  // still held
        {s, {1080, 1920}, state(1e-7f, 1919.99f, false, false, true, true, false), false},
        {100'000'000, {1080, 1920}, state(1e-7f, 1919.99f, false, true, false, false, false), false},
        {s, {900, 1600}, state(1e-7f, 1919.99f, false, false, false, false, true), false},
        {s, {900, 1600}, state(1e-7f, 1919.99f, false, false, false, false, false), true},
        {s, {900, 1600}, state(5, 5, true, true, false, true, false), false},  // down and up in one frame
        {s, {900, 1600}, at(5, 5), false, {true, false}},  // out of sight and back within one frame's events
        {s, {900, 1600}, at(5, 5), false, {true}},
        {s, {900, 1600}, at(5, 5), false},
        {s, {900, 1600}, at(5, 5), false, {false}},
        {s, {900, 1600}, at(5, 5, "u h9"), false},            // shortcut keys
        {s, {900, 1600}, at(5, 5, "s", -2.5f, true), false},  // and the wheel
        {s, {900, 1600}, at(5, 5, "", 1), false},
    };
    const std::string path = TempPath("recording");
    {
        // The writer lives in a block of its own, so it is destroyed, and the file finished,
        // before the reading below starts.
        RecordingWriter writer(path, header);
        ASSERT_TRUE(writer.ok());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto index = static_cast<std::int64_t>(i + 1);
            // Pauses go in ahead of their frame and under the same number; a frame may have
            // several, and their order counts.
            for (const bool paused : frames[i].pauses) writer.Pause(index, paused);
            writer.Frame(index, frames[i].step, frames[i].size, frames[i].input, frames[i].home);
        }
    }
    std::string error;
    auto read = InputRecording::Read(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, header.seed);
    EXPECT_EQ(read->width, 1080);
    EXPECT_EQ(read->calendar, header.calendar);
    EXPECT_EQ(read->ads, AdsMode::Off);
    EXPECT_EQ(read->daily, 4);
    // The header never set a level, and it has to come back as absent, not as some number.
    EXPECT_FALSE(read->level);
    EXPECT_EQ(read->store, header.store);
    EXPECT_EQ(read->frameCount, static_cast<std::int64_t>(frames.size()));

    RecordingPlayer player(*read);
    Input input;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // One Input serves all frames, as in a running game. The frame has to begin before the
        // recorded input is applied, so that a press or key of the last frame does not linger into
        // this one.
        input.BeginFrame();
        const auto applied = player.Apply(static_cast<std::int64_t>(i + 1), input);
        EXPECT_EQ(applied.step, frames[i].step) << "frame " << i + 1;
        EXPECT_EQ(applied.size, frames[i].size) << "frame " << i + 1;
        EXPECT_EQ(applied.home, frames[i].home) << "frame " << i + 1;
        EXPECT_EQ(applied.pauses, frames[i].pauses) << "frame " << i + 1;
        EXPECT_TRUE(input.state() == frames[i].input) << "frame " << i + 1;
    }
    EXPECT_TRUE(player.Done(static_cast<std::int64_t>(frames.size())));
    std::filesystem::remove(path);
}

TEST(InputRecording, RefusesWhatIsNotARecordingAndNamesTheLine) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "an empty file"},
        {"{\"frame\":1}\n", ":1: not a tritile recording"},
        {"tritile-recording 1\nseed 1\nwhat 3\n", ":3: unknown line"},
        {"tritile-recording 1\nf 5 in 1 2 d\nf 4 in 1 2 u\n", ":3: frames come in order"},
        {"tritile-recording 1\nf 5 in 1 2 dz\n", ":2: unknown input flag"},
        {"tritile-recording 1\nstore \"k\" \"v\"\n", ":2: store wants"},
        {"tritile-recording 1\nads loud\n", ":2: ads are"},
    };
    const std::string path = TempPath("bad-recording");
    for (const auto& [text, why] : bad) {
        // The stream is a temporary: it truncates the previous text, and it is closed at the end
        // of this statement, before the file is read.
        std::ofstream(path) << text;
        std::string error;
        EXPECT_FALSE(InputRecording::Read(path, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
    std::filesystem::remove(path);
    std::string error;
    // The file has just been removed, so the same path now serves as the missing file.
    EXPECT_FALSE(InputRecording::Read(path, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// A trace line compares as text: the time has three decimals whatever the machine, the members keep their
// order, and an event without members is still one object.
TEST(TraceFile, WritesOneObjectALineWithTheTimeFixed) {
    // The time goes in as nanoseconds and comes out as rounded seconds: 1.016666667 becomes 1.017.
    EXPECT_EQ(TraceFile::Line(61, 1'016'666'667, "pick", {{"place", 17}, {"face", 4}, {"tray", {4, 4}}}),
              R"({"frame":61,"time":1.017,"event":"pick","place":17,"face":4,"tray":[4,4]})");
    EXPECT_EQ(TraceFile::Line(0, 0, "second_chance", nullptr),
              R"({"frame":0,"time":0.000,"event":"second_chance"})");
    // A large time keeps all its digits and does not turn into exponent form.
    EXPECT_EQ(TraceFile::Line(7, 123'456'789'000'000, "screen", {{"id", "menu"}}),
              R"({"frame":7,"time":123456.789,"event":"screen","id":"menu"})");
}
