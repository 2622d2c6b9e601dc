/*
 * Exports or imports a save from the command line. The data directory is resolved, its store
 * opened and the limits counted from the assets, and then SaveFile gets the store, the file and
 * the limits. A fault at any stage is printed and ends the command with status 2 before the next
 * stage starts.
 */
#include "app/SaveCommand.h"

#include <cstdio>

#include "app/screens/ThemePictures.h"
#include "common/JsonArray.h"
#include "game/CalendarClock.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/LanguageInfor.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/DataDirectory.h"
#include "runtime/platform/SqliteKeyValueStore.h"

namespace tritile {

SaveLimits SaveLimitsOf(TextLoader& texts, const KeyValueStore& store) {
    SaveLimits limits;
    // The catalogue as the game builds it, which leaves out what it cannot load.
    Scene scene;
    // A throwaway scene lends the catalogue its services and is destroyed on return; only the
    // counts leave. Provide takes a mutable pointer, hence the cast.
    scene.Provide<TextLoader>(&texts);
    scene.Provide<KeyValueStore>(const_cast<KeyValueStore*>(&store));
    auto* levels = scene.CreateObject("Levels")->AddComponent<DataGameContainer>();
    // Called by hand, since no frames run in this scene; the two counts below are read from what
    // it loads.
    levels->Initialized();
    limits.record.levels = static_cast<int>(levels->GetLevelsNormalData().size());
    limits.dailyLevels = static_cast<int>(levels->GetLevelsDailyData().size());
    // If the tables are missing, do not parse or are empty, the language limit keeps its default.
    if (const auto packed = texts.Load(GameManager::kLanguagePath))
        if (const auto tables = JsonArray::FromJson<LanguageInfor>(*packed); tables && !tables->empty())
            limits.record.languages = static_cast<int>(tables->size());
    limits.record.themes = ThemeCount();
    return limits;
}

namespace {

std::chrono::year_month_day Day(std::chrono::local_seconds moment) {
    // Rounds down to midnight, so 23:59 still belongs to its own day.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(moment)};
}

}  // namespace

int RunSaveCommand(const CommandLine& options) {
    // Export wins if both files are named.
    const bool exporting = !options.exportSave.empty();
    const char* action = exporting ? "exported" : "imported";
    auto fail = [action](const std::string& why) {
        std::fprintf(stderr, "tritile: the save was not %s: %s\n", action, why.c_str());
        return 2;
    };
    auto dataDir = ResolveDataDirectory(options.dataDir);
    if (!dataDir) return fail(dataDir.error);
    const Logger log;
    auto store = SqliteKeyValueStore::Open(dataDir.value, log);
    if (!store) return fail(store.error);
    AssetTextLoader texts(options.assetsDir);
    const SaveLimits limits = SaveLimitsOf(texts, *store.value);
    const std::string file = exporting ? options.exportSave : options.importSave;
    // An empty text means success. An export is dated by the given calendar if there is one, else
    // by today.
    const std::string why =
        exporting
            ? SaveFile::Export(*store.value, file,
                               options.calendar ? Day(*options.calendar) : CalendarClock().Today(), limits)
            : SaveFile::Import(*store.value, file, limits);
    if (!why.empty()) return fail(why);
    std::printf("tritile: the save was %s %s %s\n", action, exporting ? "to" : "from", file.c_str());
    return 0;
}

}  // namespace tritile
