// Start-up costs of the game state: building the level catalogue, the player record's round trip and a
// calendar month's day records, on the in-memory store and on the SQLite save the game really uses.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MemoryTextLoader.h"
#include "runtime/platform/SqliteKeyValueStore.h"

using namespace tritile;

namespace {

// A busy layout: four stacked layers of 90 tiles each, more than the largest shipped levels hold.
std::string BigLayout(int number) {
    std::string text = "Level " + std::to_string(number) + "\n9\n10\n12\n";
    for (int layer = 0; layer < 4; ++layer) {
        std::string line(19 * 17, '0');
        for (int row = 0; row < 19; row += 2)
            for (int column = 0; column < 17; column += 2) line[row * 17 + column] = '1';
        text += line + "\n";
    }
    return text;
}

// A save in a folder of its own, removed with it.
class BenchStore {
  public:
    explicit BenchStore(bool onDisk) {
        if (!onDisk) {
            store_ = std::make_unique<MemoryKeyValueStore>();
            return;
        }
        dir_ = std::filesystem::temp_directory_path() / ("tritile-bench-game-" + std::to_string(getpid()));
        auto opened = SqliteKeyValueStore::Open(dir_, log_);
        if (opened) store_ = std::move(opened.value);
    }
    ~BenchStore() {
        store_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    KeyValueStore* get() const { return store_.get(); }

  private:
    Logger log_;
    std::filesystem::path dir_;
    std::unique_ptr<KeyValueStore> store_;
};

void BM_CatalogueOf1000Levels(benchmark::State& state) {
    BenchStore store(state.range(0) != 0);
    if (!store.get()) return state.SkipWithError("no save could be opened");
    MemoryTextLoader texts;
    for (int n = 1; n <= 1000; ++n) {
        texts.Add("DataFile/Normal/" + std::to_string(n), BigLayout(n));
        store.get()->Set("Level_" + std::to_string(n), R"({"star":2,"bestTime":75,"isComplete":true})");
    }
    Scene scene;
    scene.Provide<TextLoader>(&texts);
    scene.Provide<KeyValueStore>(store.get());
    auto* catalogue = scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
    for (auto _ : state) {
        catalogue->CreateLevel(catalogue->levelsNormalData, catalogue->pathLevelNormal, GameMode::NORMAL);
        if (catalogue->levelsNormalData.size() != 1000) state.SkipWithError("levels were left out");
        benchmark::DoNotOptimize(catalogue->levelsNormalData.data());
    }
}
BENCHMARK(BM_CatalogueOf1000Levels)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlayerRecordSaveAndLoad(benchmark::State& state) {
    BenchStore store(state.range(0) != 0);
    if (!store.get()) return state.SkipWithError("no save could be opened");
    Scene scene;
    scene.Provide<KeyValueStore>(store.get());
    auto* gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->LoadData();
    DataInGame& record = gm->GetDataInGame();
    for (int i = 0; i < 365; ++i) record.levelIndexDaily.push_back(i % 31);  // a year of daily challenges
    record.SaveLevelIndexDaily();
    record.themesOwned = {0, 1, 2, 3, 4, 5};
    for (auto _ : state) {
        gm->SaveData();
        gm->LoadData();
        benchmark::DoNotOptimize(gm->GetDataInGame().gold);
    }
}
BENCHMARK(BM_PlayerRecordSaveAndLoad)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a calendar month reads from the save: each day's record for its cell, then the month's count of won
// days, over a month where every day was played and every other one won.
void BM_MonthOfDayRecords(benchmark::State& state) {
    BenchStore store(state.range(0) != 0);
    if (!store.get()) return state.SkipWithError("no save could be opened");
    using namespace std::chrono;
    const year_month month = year{2024} / 3;
    for (unsigned d = 1; d <= 31; ++d)
        store.get()->Set(DayKey(month / day{d}),
                         ToJsonText(CalendarItemData{d % 2 == 0, static_cast<int>(d % 7)}));
    Scene scene;
    scene.Provide<KeyValueStore>(store.get());
    auto* gm = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    for (auto _ : state) {
        int played = 0;
        for (unsigned d = 1; d <= 31; ++d)
            played += gm->LoadCalendarItemData(DayKey(month / day{d})).levelIndex >= 0;
        if (played != 31 || gm->CountDayComplete(month) != 15)
            state.SkipWithError("day records were misread");
    }
}
BENCHMARK(BM_MonthOfDayRecords)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
