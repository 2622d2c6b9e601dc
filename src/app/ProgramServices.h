#pragma once
// The first step of a run: everything the scene is given, opened in order and checked with a message for the
// player (the assets folder, the fonts, the data directory and its save, SDL and the window, the sound, the
// recording or replay, the trace). Taken apart in reverse.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/InputRecording.h"
#include "app/TraceFile.h"
#include "app/WindowPlacement.h"
#include "game/CalendarClock.h"
#include "game/SaveFolder.h"
#include "runtime/core/Log.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/AudioDevice.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/platform/SdlAppServices.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/RenderBackend.h"
#include "runtime/render/SdlContext.h"

namespace tritile {

struct ProgramServices {
    CommandLine options;  // as given, with what a replay brings in its place
    bool headless = false;
    std::uint64_t seed = 0;
    Logger log;
    std::optional<InputRecording> replay;
    std::unique_ptr<KeyValueStore> store;
    SaveFolder saveFolder;  // the data directory; none for a replay
    std::unique_ptr<AssetTextLoader> texts;
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<SdlAppServices> app;
    std::unique_ptr<CalendarClock>
        calendar;  // fixed by --today/--now and for a recorded or replayed session; else the system's
    std::unique_ptr<RecordingWriter> recorder;
    std::unique_ptr<TraceFile> trace;  // needs the scene's clock: opened with the scene
    // Last, so it goes first, while the window and the store are still there.
    std::unique_ptr<WindowPlacementKeeper> windowKeeper;

    // Opens everything; on a fault prints why and returns the exit status (1 for SDL, 2 for bad input).
    std::optional<int> Open(const CommandLine& given);
};

}  // namespace tritile
