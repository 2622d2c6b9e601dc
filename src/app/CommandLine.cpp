/*
 * Turns the program's arguments into one CommandLine value, or into no value and a message saying
 * what was wrong. Parse reads the arguments once from left to right, filling a field for each
 * option, and the small parsers above it accept a text only as a whole. Options that exclude each
 * other are mostly compared after the loop, when every field is known, so their order on the line
 * does not matter. The first fault found ends the parse, and the half-filled value is dropped.
 * Nothing is opened or started here; file and folder names are stored as typed.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace tritile {

namespace {

// True only when the whole text is one number that fits T. from_chars skips no spaces and takes no
// plus sign; "12x" stops before its end, an empty text has no digits, and a value too large gives
// an error code. After "12x" `out` already holds 12, so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The --size message below spells this number out as text, so the two have to change together.
constexpr int kMaxSide = 16384;  // pixels; no screen is larger

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. The sides are written before their range is checked, so after false `w` and `h`
// may hold refused values.
bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 1 && h >= 1 &&
           w <= kMaxSide && h <= kMaxSide;
}

// "YYYY-MM-DD", and with `withTime` "YYYY-MM-DDTHH:MM", naming a real day and time.
std::optional<std::chrono::local_seconds> ParseMoment(const std::string& text, bool withTime) {
    // The exact length is settled first, so every fixed position read below lies inside the text.
    const std::size_t length = withTime ? 16 : 10;
    if (text.size() != length) return std::nullopt;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        // Positions 10 and 13 are reached only in the 16-character form, where they hold 'T' and
        // ':'. Every other position must be a digit, which also keeps signs and spaces out.
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13;
        const char expected = i == 10 ? 'T' : i == 13 ? ':' : '-';
        if (separator ? c != expected : (c < '0' || c > '9')) return std::nullopt;
    }
    int y = 0, m = 0, d = 0, hh = 0, mm = 0;
    // The results can go unchecked: the loop above has left only digits here, and four of them
    // always fit an int.
    ParseNumber(text.substr(0, 4), y);
    ParseNumber(text.substr(5, 2), m);
    ParseNumber(text.substr(8, 2), d);
    using namespace std::chrono;
    // The digits may still name no real day. ok() knows month lengths and leap years, so
    // 2023-02-29 and month 13 are refused.
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    if (!withTime) return local_days{date} + hours{12};
    ParseNumber(text.substr(11, 2), hh);
    ParseNumber(text.substr(14, 2), mm);
    // Two digits reach 99, so the upper bounds are needed; 23:59 is the last time taken and 24:00
    // is refused.
    if (hh > 23 || mm > 59) return std::nullopt;
    return local_days{date} + hours{hh} + minutes{mm};
}

}  // namespace

// The defaults quoted for --size and --ads repeat the initial values in CommandLine; nothing ties
// them together, so change both.
std::string CommandLine::Usage() {
    return "Usage: tritile [options]\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "  --size WxH           window or picture size in pixels (default 540x960)\n"
           "  --safe-area T,R,B,L  keep these pixels clear at the top, right, bottom and left (a notch)\n"
           "  --headless           draw offscreen, without a window\n"
           "  --frames N           run N frames, then quit\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --data-dir DIR       where the save lives (default $XDG_DATA_HOME/tritile)\n"
           "  --assets DIR         the game's assets folder\n"
           "  --ads off|simulated  the ad service (default simulated)\n"
           "  --seed N             fix every random source\n"
           "  --level N            start campaign level N at once\n"
           "  --daily N            start daily challenge level N at once\n"
           "  --autoplay N         a bot plays N levels from the furthest one, by tapping\n"
           "  --autoplay-daily N   a bot plays N daily challenges from the calendar\n"
           "  --screenshots DIR    the bot's pictures: each level mid-way and at its end\n"
           "  --tour DIR           a picture of every screen and popup, as a player reaches them\n"
           "  --demo               the runtime's demo scene\n"
           "  --record FILE        write the session's input to FILE, to replay it\n"
           "  --replay FILE        play a recorded session back; ends where it ends\n"
           "  --trace FILE         write the game's events to FILE as JSON lines\n"
           "  --bot win|lose|home  how the bot plays: to win, to lose, or to win and go Home\n"
           "  --fonts DIR          the folder of NotoSans-Regular/Bold.ttf and NotoColorEmoji.ttf\n"
           "  --language CODE      start in this language: en, de, fr, es, ru, pt-BR, it, tr\n"
           "  --export-save FILE   write the whole save to FILE and exit\n"
           "  --import-save FILE   replace the save with FILE's, once all of it is checked, and exit\n"

           "  --today YYYY-MM-DD   run as if on that day (at noon)\n"
           "  --now YYYY-MM-DDTHH:MM  run as if at that local time\n";
}

// Reading starts at index 0, so `args` must come without the program's name, which would be
// refused as an unknown option. A repeated option usually replaces its earlier value; the bot and
// calendar options refuse a second one instead. `error` is written only on a fault and is not
// cleared on success.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. Its look does not matter: in "--frames -5" the -5 is taken as the value and then
        // fails the range check. `a` still refers to the option itself, so messages name the right
        // one.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, cl.width, cl.height)) {
                error = "--size wants WIDTHxHEIGHT, whole numbers from 1 to 16384, not '" + v + "'";
                return std::nullopt;
            }
            // Width and height alone could not tell a typed 540x960 from the default.
            cl.sizeGiven = true;
        } else if (a == "--safe-area") {
            if (!value(v)) return std::nullopt;
            cl.safeArea = SafeAreaInsets::Parse(v);
            if (!cl.safeArea) {
                error = "--safe-area wants T,R,B,L, whole numbers of pixels from 0 to 16384, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            long n = 0;
            if (!ParseNumber(v, n) || n < 1) {
                error = "--frames wants a whole number of at least 1, not '" + v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v == "off") {
                cl.ads = AdsMode::Off;
            } else if (v == "simulated") {
                cl.ads = AdsMode::Simulated;
            } else {
                error = "--ads wants off or simulated, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Being unsigned, it makes from_chars refuse "-1". Zero is a valid seed, kept apart
            // from no seed by the optional.
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed wants a whole number, not '" + v + "'";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (a == "--level" || a == "--daily" || a == "--autoplay" || a == "--autoplay-daily") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            if (!ParseNumber(v, n) || n < 1) {
                error = a + " wants a whole number of at least 1, not '" + v + "'";
                return std::nullopt;
            }
            const bool bot = a == "--autoplay" || a == "--autoplay-daily";
            // Both bot options store their count in `autoplay`, so a count already there means a
            // bot was chosen, even if by the same option.
            if (bot && cl.autoplay) {
                error = "--autoplay and --autoplay-daily: one bot at a time";
                return std::nullopt;
            }
            // Keeps a flag set earlier: a --level later on the line also passes here and must not
            // clear it. With "--autoplay-daily 3" the flag turns true and the next line puts 3 in
            // `autoplay`.
            cl.autoplayDaily = a == "--autoplay-daily" || cl.autoplayDaily;
            (a == "--level" ? cl.level : a == "--daily" ? cl.daily : cl.autoplay) = n;
        } else if (a == "--screenshots") {
            if (!value(cl.screenshotsDir)) return std::nullopt;
        } else if (a == "--tour") {
            if (!value(cl.tourDir)) return std::nullopt;
        } else if (a == "--demo") {
            cl.demo = true;
        } else if (a == "--bot") {
            if (!value(v)) return std::nullopt;
            if (v != "win" && v != "lose" && v != "home") {
                error = "--bot wants win, lose or home, not '" + v + "'";
                return std::nullopt;
            }
            // The check above has left three words, so the last branch can only be home.
            cl.bot = v == "win" ? BotStyle::Win : v == "lose" ? BotStyle::Lose : BotStyle::Home;
        } else if (a == "--record" || a == "--replay" || a == "--trace" || a == "--fonts") {
            // The value goes straight into the chosen field. The last branch stands for --fonts,
            // so an option added to the condition above needs a branch of its own or it would
            // overwrite `fontsDir`.
            if (!value(a == "--record"   ? cl.record
                       : a == "--replay" ? cl.replay
                       : a == "--trace"  ? cl.trace
                                         : cl.fontsDir))
                return std::nullopt;
        } else if (a == "--export-save" || a == "--import-save") {
            if (!value(a == "--export-save" ? cl.exportSave : cl.importSave)) return std::nullopt;
        } else if (a == "--language") {
            // Which codes exist is the layout's to say; the run refuses an unknown one once it is built.
            if (!value(cl.language)) return std::nullopt;
            // An empty code would look the same as no --language at all, which means the saved
            // language.
            if (cl.language.empty()) {
                error = "--language wants a language code such as en or pt-BR";
                return std::nullopt;
            }
        } else if (a == "--today" || a == "--now") {
            if (!value(v)) return std::nullopt;
            const bool withTime = a == "--now";
            // Either option fills `calendar`, so this catches the two together as well as one
            // given twice.
            if (cl.calendar) {
                error = "--today and --now name the calendar's moment once";
                return std::nullopt;
            }
            cl.calendar = ParseMoment(v, withTime);
            if (!cl.calendar) {
                error = a + (withTime ? " wants a local time YYYY-MM-DDTHH:MM" : " wants a date YYYY-MM-DD") +
                        ", not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // These are tests for presence, not for value. `autoplay` stands for both bot options here.
    if (!cl.tourDir.empty() && (cl.level || cl.daily || cl.autoplay)) {
        error = "--tour starts at the menu and plays by itself: not with --level, --daily or --autoplay";
        return std::nullopt;
    }
    // Only the daily bot is refused; --autoplay together with --level or --daily passes.
    if (cl.autoplayDaily && (cl.level || cl.daily)) {
        error = "--autoplay-daily starts at the menu: not with --level or --daily";
        return std::nullopt;
    }
    if (!cl.exportSave.empty() && !cl.importSave.empty()) {
        error = "--export-save and --import-save cannot be used together";
        return std::nullopt;
    }
    if (cl.level && cl.daily) {
        error = "--level and --daily cannot be used together";
        return std::nullopt;
    }
    // Because presence is what counts, even "--seed 0" is refused beside --replay. The daily bot
    // is covered through `autoplay`, and options such as --headless or --trace remain allowed.
    if (!cl.replay.empty() &&
        (cl.level || cl.daily || cl.autoplay || cl.seed || cl.calendar || !cl.record.empty())) {
        error = "--replay takes the level, the seed, the date and the input from its recording";
        return std::nullopt;
    }
    if (!cl.language.empty() && (!cl.replay.empty() || !cl.record.empty())) {
        // A recording starts from the save as it was, which a language chosen here would not be.
        error = "--language cannot be used with --record or --replay";
        return std::nullopt;
    }
    if (cl.safeArea && (!cl.replay.empty() || !cl.record.empty())) {
        // The board sits elsewhere with a notch, so recorded taps would land on other tiles.
        error = "--safe-area cannot be used with --record or --replay";
        return std::nullopt;
    }
    return cl;
}

}  // namespace tritile
