/*
 * Turns a command line into open services, stage by stage, since each stage reads what an earlier
 * one settled. A replay first overwrites the options it recorded; the store then gives the window
 * its saved place; the headless decision picks the backend and the sound device; the calendar is
 * fixed before a recording's header copies it. Bad input ends the run through Fail with status 2
 * and an SDL error with 1, while an empty result means the run may go on. Whatever was opened
 * before a fault stays in the members until the struct is destroyed.
 */
#include "app/ProgramServices.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameIcon.h"
#include "app/WindowPlacement.h"
#include "game/FixedCalendarClock.h"
#include "runtime/platform/DataDirectory.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MixerAudioDevice.h"
#include "runtime/platform/SilentAudioDevice.h"
#include "runtime/platform/SqliteKeyValueStore.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/WindowBackend.h"

namespace fs = std::filesystem;

namespace tritile {

namespace {

// A driver named in SDL_VIDEODRIVER other than x11 or wayland settles the answer alone: "dummy"
// gives false, and "offscreen", for one, gives true. With x11, wayland or no driver named, one of
// the two display variables must be set.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // a page always has its canvas
#else
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) != "x11" && std::string(driver) != "wayland")
        return std::string(driver) != "dummy";
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

// The sounds are made at build time; an assets folder may bring its own.
fs::path SoundsDir(const std::string& assetsDir) {
    // The error_code overload returns false for a path that is missing or cannot be read, where
    // the plain one could throw; the build's own folder is then used.
    std::error_code ec;
    const fs::path packed = fs::path(assetsDir) / "Sounds";
    return fs::is_directory(packed, ec) ? packed : fs::path(TRITILE_SOUNDS_DIR);
}

// The fonts and the face atlas travel in an installed assets folder (Fonts, Faces); a build uses the system's
// fonts and the atlas it made.
FontPaths ChooseFonts(const CommandLine& options) {
    // A fonts folder named on the command line wins over both other sources, and its faces are
    // whatever InFolder sets, not the Faces folder of the assets.
    if (!options.fontsDir.empty()) return FontPaths::InFolder(options.fontsDir);
    std::error_code ec;
    const fs::path packed = fs::path(options.assetsDir) / "Fonts";
    if (!fs::is_directory(packed, ec)) {
        FontPaths paths;
        paths.faces = TRITILE_FACES_DIR;
        return paths;
    }
    FontPaths paths = FontPaths::InFolder(packed.string());
    // Faces lies beside Fonts, not inside it, so the path InFolder chose is replaced: with assets
    // in "a", the fonts come from a/Fonts and the atlas from a/Faces.
    paths.faces = (fs::path(options.assetsDir) / "Faces").string();
    return paths;
}

// The icon the window shows in the task bar; a window without one still plays.
void SetWindowIcon(SDL_Window& window, FontLibrary& fonts) {
    static constexpr int kSide = 64;
    try {
        // SDL makes its own copy of the icon, so the surface can be freed at the end of this
        // block. Only an SdlError is swallowed; other exceptions pass through.
        const SurfacePtr icon = GameIcon(fonts).Rasterise(kSide, kSide);
        SDL_SetWindowIcon(&window, icon.get());
    } catch (const SdlError&) {
    }
}

// Returns the status it was given, so a caller can print the reason and leave in a single return
// statement.
int Fail(const std::string& why, int status = 2) {
    std::fprintf(stderr, "tritile: %s\n", why.c_str());
    return status;
}

}  // namespace

std::optional<int> ProgramServices::Open(const CommandLine& given) {
    // The options are copied because a replay and a saved window placement rewrite them below, and
    // the scene is later built from this copy, not from the caller's.
    options = given;
    if (!options.replay.empty()) {
        std::string error;
        replay = InputRecording::Read(options.replay, error);
        if (!replay) return Fail(error);
        // These values replace the command line's before anything reads them, so the same board,
        // size and start come back. Options not listed here, such as the language, stay as given.
        options.width = replay->width, options.height = replay->height;
        options.seed = replay->seed;
        options.ads = replay->ads;
        options.level = replay->level, options.daily = replay->daily;
    }
    std::error_code ec;
    if (!fs::is_directory(options.assetsDir, ec))
        return Fail("the assets folder " + options.assetsDir + " does not exist");
    const FontPaths fontPaths = ChooseFonts(options);
    if (const std::string missing = fontPaths.Missing(); !missing.empty())
        return Fail("the font " + missing +
                    " does not exist (Debian: fonts-noto-core; the build makes the faces)");

    // A replay starts from the save it recorded and leaves the player's own alone.
    std::map<std::string, std::string> startingSave;
    if (replay) {
        auto memory = std::make_unique<MemoryKeyValueStore>();
        for (const auto& [key, value] : replay->store) memory->Set(key, value);
        store = std::move(memory);
    } else {
        auto dataDir = ResolveDataDirectory(options.dataDir);
        if (!dataDir) return Fail(dataDir.error);
        if (auto why = PrepareWritableDirectory(dataDir.value); !why.empty()) return Fail(why);
        auto opened = SqliteKeyValueStore::Open(dataDir.value, log);
        if (!opened) return Fail(opened.error);
        // Copied before the window or the scene can write to the store, so the recording holds the
        // save as the run found it.
        if (!options.record.empty()) startingSave = opened.value->AllEntries();
        store = std::move(opened.value);
        saveFolder.path = dataDir.value;
    }
    texts = std::make_unique<AssetTextLoader>(options.assetsDir);

    headless = options.headless;
    if (!headless && !HasDisplay()) {
        std::fprintf(stderr, "tritile: no display found, running headless\n");
        headless = true;
    }
    if (headless) {
        // The last argument 0 keeps a driver the user has already chosen. Both variables must be
        // set before SdlContext is made, because SDL reads them when it initialises.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    try {
        sdl = std::make_unique<SdlContext>();
        fonts = std::make_unique<FontLibrary>(fontPaths);
        if (!headless) {
            try {
                // A player's own run opens where they left the window; a replay or a --size keeps its size.
                std::optional<WindowPlacement> placed;
                // placed stays empty when nothing was saved or when OnScreen yields nothing for
                // the displays of today; the size in the options then stands.
                if (!replay && !options.sizeGiven)
                    if (auto saved = WindowPlacement::Load(*store))
                        placed = saved->OnScreen(WindowPlacement::Displays());
                if (placed) options.width = placed->width, options.height = placed->height;
                auto window = std::make_unique<WindowBackend>(*fonts, options.width, options.height);
                if (placed) SDL_SetWindowPosition(&window->window(), placed->x, placed->y);
                SetWindowIcon(window->window(), *fonts);
                // Made only for a window that is not replaying, so a replay's size is not stored
                // as the player's.
                if (!replay) windowKeeper = std::make_unique<WindowPlacementKeeper>(window->window(), *store);
                backend = std::move(window);
            } catch (const SdlError& e) {
                std::fprintf(stderr, "tritile: no window (%s), running headless\n", e.what());
                headless = true;
            }
        }
        // A separate test, not an else, because a window that failed above has just set headless
        // and needs this backend too. A fault here, in SDL itself or in the fonts reaches the
        // outer catch and ends the run.
        if (headless) backend = std::make_unique<OffscreenBackend>(*fonts, options.width, options.height);
    } catch (const SdlError& e) {
        return Fail(e.what(), 1);
    }
    if (headless)
        audio = std::make_unique<SilentAudioDevice>();
    else
        audio = std::make_unique<MixerAudioDevice>(SoundsDir(options.assetsDir), log);
    app = std::make_unique<SdlAppServices>();

    // Without a given seed the performance counter supplies one that differs from run to run. It
    // is kept in the member so that the scene and the recording header use the same number.
    seed = options.seed.value_or(static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
    // The order decides: a replay's moment comes before a given one, and a given one before the
    // moment a recording starts.
    if (replay) {
        calendar = std::make_unique<FixedCalendarClock>(
            std::chrono::local_seconds{std::chrono::seconds{replay->calendar}});
    } else if (options.calendar) {
        calendar = std::make_unique<FixedCalendarClock>(*options.calendar);
    } else if (!options.record.empty()) {
        // A recording freezes the clock at its start. Otherwise a session played across midnight
        // would see two dates, while its replay, which has only the header's moment, would see
        // one.
        calendar = std::make_unique<FixedCalendarClock>(CalendarClock{}.Now());
    } else {
        calendar = std::make_unique<CalendarClock>();
    }
    if (!options.record.empty()) {
        const auto now = calendar->Now();
        InputRecording header;
        header.seed = seed;
        header.width = options.width, header.height = options.height;
        header.step = headless ? InputRecording::kHeadlessStep : 0;
        // Seconds of local time since 1970, the same unit the replay branch above reads back:
        // 86400 would return as 2 January 1970, 00:00. The clock is fixed whenever a recording is
        // made, so this is also the moment the game sees.
        header.calendar = now.time_since_epoch().count();
        header.ads = options.ads;
        header.level = options.level, header.daily = options.daily;
        header.store = std::move(startingSave);
        recorder = std::make_unique<RecordingWriter>(options.record, header);
        if (!recorder->ok()) return Fail("cannot write the recording " + options.record);
    }
    return std::nullopt;
}

}  // namespace tritile
