// Building a month on the calendar, as turning to it does: the 42 cells emptied and set up, each day's record
// read from the store, the month's won days counted, the selection made and the reward track placed. March
// 2024 with every other day won, from the in-memory store and from the SQLite save the game writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "WholeGame.h"
#include "daily/CalendarScreen.h"
#include "game/CalendarItemData.h"
#include "runtime/platform/Json.h"
#include "runtime/platform/SqliteKeyValueStore.h"
#include "ui/ScreenManager.h"

using namespace tritile;

namespace {

void BM_BuildMonth(benchmark::State& state) {
    const bool sqlite = state.range(0) != 0;
    test::WholeGame game(0);
    game.scene.log().SetSink([](LogLevel, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / "tritile-calendar-bench";
    std::filesystem::remove_all(dir);
    std::unique_ptr<SqliteKeyValueStore> file;
    if (sqlite) {
        auto opened = SqliteKeyValueStore::Open(dir, game.scene.log());
        if (!opened) {
            state.SkipWithError(opened.error.c_str());
            return;
        }
        file = std::move(opened.value);
        game.scene.Provide<KeyValueStore>(file.get());
    }
    KeyValueStore& store = *game.scene.Service<KeyValueStore>();
    for (int day = 1; day <= 31; day += 2)
        store.Set(DayKey(std::chrono::year{2024} / 3 / day), ToJsonText(CalendarItemData{true, day % 5}));
    game.Wait(0.1f);
    ScreenManager::Instance(game.scene)->Show("calendar");
    game.Wait(0.5f);
    CalendarScreen& calendar = *game.scene.FindComponent<CalendarScreen>();
    for (auto _ : state) {
        calendar.currentSelect = -1;
        calendar.prevCellSelected = -99;
        calendar.CreateCalendar();
        benchmark::DoNotOptimize(calendar.currentDayComplete);
    }
    state.counters["won"] = calendar.currentDayComplete;
    game.scene.Provide<KeyValueStore>(&game.store);
    file.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildMonth)->Arg(0)->Arg(1)->ArgName("sqlite")->Unit(benchmark::kMicrosecond);

}  // namespace
