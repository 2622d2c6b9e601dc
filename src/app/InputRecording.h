#pragma once
// A recorded session: how it began (seed, screen size, calendar, ads, the level the command line named, the
// save it started from) and, frame by frame, the input that reached the game, each frame's step where it
// differs from the usual one, and the bot's trips back to the menu. Frames where nothing changed are left
// out, so a session is a small text:
//
//   tritile-recording 1
//   seed 42
//   size 1080 1920
//   step 16666667
//   calendar 1766577600
//   ads simulated
//   store ["DataInGame","{...}"]
//   f 61 in 540 1200 dh          (pointer x y, flags: d down, u up, h held, m moved, b back key; - none)
//   f 62 in 540 1200 u
//   f 900 home                   (the bot took the player to the menu)
//   f 950 pause 1                (the game went out of sight; 0 when it came back; each change in order)
//   end 3600
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "runtime/core/GameTime.h"
#include "runtime/core/Input.h"

namespace tritile {

struct InputRecording {
    static constexpr Ticks kHeadlessStep = 16'666'667;  // 1/60 s, the step of every headless frame

    std::uint64_t seed = 0;
    int width = 540, height = 960;
    Ticks step = kHeadlessStep;
    std::int64_t calendar = 0;  // local seconds since the epoch, the calendar's "now" for the whole session
    AdsMode ads = AdsMode::Simulated;
    std::optional<int> level, daily;  // as on the command line, from 1
    std::map<std::string, std::string> store;

    struct Frame {
        std::int64_t index = 0;  // from 1, the frame's number in the session
        std::optional<Ticks> step;
        std::optional<std::pair<int, int>> size;
        std::optional<Input::State> input;
        bool home = false;
        std::vector<bool> pauses;  // the pause changes raised while the frame's events were read
    };
    std::vector<Frame> frames;  // in frame order, one entry per frame that has something
    std::int64_t frameCount = 0;

    // Reads a recording; on a fault returns nullopt and names the line in `error`.
    static std::optional<InputRecording> Read(const std::string& path, std::string& error);
};

// Writes a session as it is played. The header goes out at once, each frame as it is stepped, `end` when
// the writer goes; a run that dies mid-way leaves a recording that replays up to its last frame.
class RecordingWriter {
  public:
    // Throws nothing; check ok().
    RecordingWriter(const std::string& path, const InputRecording& header);
    ~RecordingWriter();
    bool ok() const { return static_cast<bool>(out_); }

    // A pause change, as the application raises it while frame `index`'s events are read (before Frame).
    void Pause(std::int64_t index, bool paused);
    void Frame(std::int64_t index, Ticks step, std::pair<int, int> size, const Input::State& input,
               bool home);

  private:
    std::ofstream out_;
    Ticks step_;
    std::pair<int, int> size_;
    Input::State carried_{};  // what the next frame starts with when nothing happens
    std::int64_t frames_ = 0;
};

// Puts a recording's frames back, one call per frame, in place of the player's input.
class RecordingPlayer {
  public:
    explicit RecordingPlayer(const InputRecording& recording) : recording_(recording) {}

    // Frame `index`'s step, size, input, pause and bot trip; a frame with nothing keeps the input BeginFrame
    // left.
    struct Applied {
        Ticks step;
        std::pair<int, int> size;
        bool home = false;
        std::vector<bool> pauses;  // to raise in this order
    };
    Applied Apply(std::int64_t index, Input& input);
    bool Done(std::int64_t framesRun) const { return framesRun >= recording_.frameCount; }

  private:
    const InputRecording& recording_;
    std::size_t next_ = 0;
    std::optional<std::pair<int, int>> size_;
};

}  // namespace tritile
