/*
 * Saves a session's input as text and brings it back for replay. The writer puts down only what
 * differs from what the player would assume by itself, so the two must keep the same assumptions:
 * the step falls back to the header's after each frame, the size lasts until it changes, and the
 * input falls back to the carried pointer and held state. Read turns the text into an
 * InputRecording, merging the lines of one frame into one entry, and RecordingPlayer walks those
 * entries forward as the frames run.
 */
#include "app/InputRecording.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "runtime/platform/Json.h"

namespace tritile {

namespace {

constexpr const char* kMagic = "tritile-recording 1";

// Nine significant digits bring every float back exactly.
std::string FloatText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

// A press with the R key in the same frame gives "dhR". The "-" for no flags keeps the word in its
// place, so that a wheel value after it is not read as the flags.
std::string Flags(const Input::State& s) {
    std::string flags;
    if (s.wentDown) flags += 'd';
    if (s.wentUp) flags += 'u';
    if (s.held) flags += 'h';
    if (s.moved) flags += 'm';
    if (s.back) flags += 'b';
    // Shortcut keys in capitals (the space bar as '_'), so they never read as a pointer flag.
    for (const char key : s.keys) flags += key == ' ' ? '_' : static_cast<char>(std::toupper(key));
    return flags.empty() ? "-" : flags;
}

// What BeginFrame leaves of a frame's input for the next.
Input::State Carried(const Input::State& s) {
    // Only the position and the held button outlast a frame. While a finger rests, the input
    // equals this state and nothing is written; the lift then shows up as a difference.
    Input::State c;
    c.pointer = s.pointer;
    c.held = s.held;
    return c;
}

}  // namespace

std::optional<InputRecording> InputRecording::Read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the recording " + path;
        return std::nullopt;
    }
    InputRecording r;
    std::string line;
    int number = 0;
    // Gives back nullopt so that a caller can return it directly, with an error such as "path:7: a
    // malformed value". Blank lines are counted too, so the number matches the text.
    auto fault = [&](const std::string& why) {
        error = path + ":" + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    bool sawEnd = false;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) {
            if (line != kMagic) return fault("not a tritile recording");
            continue;
        }
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "seed") {
            words >> r.seed;
        } else if (key == "size") {
            words >> r.width >> r.height;
        } else if (key == "step") {
            words >> r.step;
        } else if (key == "calendar") {
            words >> r.calendar;
        } else if (key == "ads") {
            std::string mode;
            words >> mode;
            if (mode != "off" && mode != "simulated") return fault("ads are off or simulated");
            r.ads = mode == "off" ? AdsMode::Off : AdsMode::Simulated;
        } else if (key == "level" || key == "daily") {
            int n = 0;
            words >> n;
            (key == "level" ? r.level : r.daily) = n;
        } else if (key == "store") {
            // A JSON array of two strings: the key and its value.
            std::string rest;
            // The rest of the line is taken whole, since the JSON may hold spaces. Line breaks
            // inside a value are escaped in JSON, so an entry stays on one line.
            std::getline(words, rest);
            try {
                const Json pair = Json::parse(rest);
                if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                    return fault("store wants [key, value], two JSON strings");
                r.store[pair[0].get<std::string>()] = pair[1].get<std::string>();
            } catch (const Json::exception&) {
                return fault("store wants [key, value], two JSON strings");
            }
        } else if (key == "f") {
            Frame f;
            std::string what;
            words >> f.index >> what;
            // An index equal to the last one is allowed, because a frame with several changes has
            // a line for each. After "f 62 in ..." a line "f 62 home" is accepted and "f 61 home"
            // is a fault.
            if (!words || f.index < 1 || (!r.frames.empty() && f.index < r.frames.back().index))
                return fault("frames come in order, numbered from 1");
            // A repeated index adds to the entry already there. Its pause changes pile up in
            // order, while a second step, size or input replaces the first.
            if (r.frames.empty() || r.frames.back().index != f.index) r.frames.push_back(f);
            Frame& into = r.frames.back();
            if (what == "step") {
                Ticks step = 0;
                words >> step;
                into.step = step;
            } else if (what == "size") {
                int w = 0, h = 0;
                words >> w >> h;
                into.size = std::pair{w, h};
            } else if (what == "home") {
                into.home = true;
            } else if (what == "pause") {
                int paused = 0;
                words >> paused;
                into.pauses.push_back(paused != 0);
            } else if (what == "in") {
                Input::State s;
                std::string flags;
                words >> s.pointer.x >> s.pointer.y >> flags;
                for (char c : flags) {
                    if (c == 'd')
                        s.wentDown = true;
                    else if (c == 'u')
                        s.wentUp = true;
                    else if (c == 'h')
                        s.held = true;
                    else if (c == 'm')
                        s.moved = true;
                    else if (c == 'b')
                        s.back = true;
                    else if (c == '_' || std::isupper(static_cast<unsigned char>(c)) ||
                             std::isdigit(static_cast<unsigned char>(c)))
                        s.keys += c == '_' ? ' ' : static_cast<char>(std::tolower(c));
                    else if (c != '-')
                        return fault("unknown input flag");
                }
                // The wheel is optional, and trying to read it at the end of the line leaves the
                // stream failed with eof set. The check after the chain lets that state pass.
                if (float notches = 0; words >> notches) s.wheel = notches;
                into.input = s;
            } else {
                return fault("unknown frame entry '" + what + "'");
            }
        } else if (key == "end") {
            words >> r.frameCount;
            sawEnd = true;
        } else {
            return fault("unknown line '" + key + "'");
        }
        // Text where a number belongs, as in "seed abc", fails before the end of the line and is
        // caught here.
        if (!words && !words.eof()) return fault("a malformed value");
    }
    if (number == 0) return fault("an empty file");
    // Without an end line the session is taken to stop at the last frame that has an entry; quiet
    // frames after it are not known.
    if (!sawEnd) r.frameCount = r.frames.empty() ? 0 : r.frames.back().index;
    return r;
}

// The header's step and size become the baseline that Frame compares against, just as the player
// starts from them.
RecordingWriter::RecordingWriter(const std::string& path, const InputRecording& header)
    : out_(path), step_(header.step), size_{header.width, header.height} {
    out_ << kMagic << "\nseed " << header.seed << "\nsize " << header.width << ' ' << header.height
         << "\nstep " << header.step << "\ncalendar " << header.calendar << "\nads "
         << (header.ads == AdsMode::Off ? "off" : "simulated") << '\n';
    if (header.level) out_ << "level " << *header.level << '\n';
    if (header.daily) out_ << "daily " << *header.daily << '\n';
    for (const auto& [key, value] : header.store)
        out_ << "store " << Json::array({key, value}).dump() << '\n';
    out_.flush();
}

// The count includes quiet frames at the end: if the last change came in frame 900 and the session
// ran to 3600, only this line tells the reader so.
RecordingWriter::~RecordingWriter() {
    if (out_) out_ << "end " << frames_ << '\n';
}

void RecordingWriter::Frame(std::int64_t index, Ticks step, std::pair<int, int> size,
                            const Input::State& input, bool home) {
    frames_ = index;
    bool wrote = false;
    // step_ is never updated, so each frame off the usual step gets its own line. The size below
    // is updated, so it is written once per change.
    if (step != step_) out_ << "f " << index << " step " << step << '\n', wrote = true;
    if (size != size_) {
        out_ << "f " << index << " size " << size.first << ' ' << size.second << '\n';
        size_ = size;
        wrote = true;
    }
    // Compared with what the frame would hold if nothing had happened, not with the whole of the
    // previous input. Two frames in a row with the back key are therefore both written.
    if (!(input == carried_)) {
        out_ << "f " << index << " in " << FloatText(input.pointer.x) << ' ' << FloatText(input.pointer.y)
             << ' ' << Flags(input);
        if (input.wheel != 0) out_ << ' ' << FloatText(input.wheel);  // the wheel's notches, when it turned
        out_ << '\n';
        wrote = true;
    }
    if (home) out_ << "f " << index << " home\n", wrote = true;
    carried_ = Carried(input);
    if (wrote) out_.flush();  // a crash keeps what was played
}

// Several changes in one frame each get a line. The index must not be below that of a line already
// written, or Read refuses the recording.
void RecordingWriter::Pause(std::int64_t index, bool paused) {
    out_ << "f " << index << " pause " << (paused ? 1 : 0) << '\n';
}

// Call it with rising indices, after BeginFrame: next_ only moves forward, so an earlier frame
// cannot be applied again. The recording is held by reference and must outlive the player.
RecordingPlayer::Applied RecordingPlayer::Apply(std::int64_t index, Input& input) {
    if (!size_) size_ = std::pair{recording_.width, recording_.height};
    Applied applied{recording_.step, *size_, false, {}};
    const auto& frames = recording_.frames;
    while (next_ < frames.size() && frames[next_].index < index) ++next_;
    if (next_ < frames.size() && frames[next_].index == index) {
        const InputRecording::Frame& f = frames[next_++];
        if (f.step) applied.step = *f.step;
        // Kept in size_ as well, so later frames without an entry of their own still report it.
        // The step above holds for this frame alone.
        if (f.size) size_ = applied.size = *f.size;
        if (f.input) input.Restore(*f.input);
        applied.home = f.home;
        applied.pauses = f.pauses;
    }
    return applied;
}

}  // namespace tritile
