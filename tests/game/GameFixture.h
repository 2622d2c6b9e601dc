#pragma once
// A scene with the services the game state reads: an in-memory store that counts its writes (and can be
// full), packaged texts, a fixed calendar, a test application and captured log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "CountingStore.h"
#include "common/JsonArray.h"
#include "game/DataGameContainer.h"
#include "game/FixedCalendarClock.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MemoryTextLoader.h"
#include "runtime/platform/TestAppServices.h"

namespace tritile::test {

// The player record as the store holds it; a constructed one when there is none that reads.
inline DataInGame StoredRecord(const KeyValueStore& store) {
    return FromJsonText<DataInGame>(store.Get(GameManager::kDataInGameKey)).value_or(DataInGame{});
}

// Packed language tables of two languages, English and French, as the game's assets hold them.
inline void AddTwoLanguages(MemoryTextLoader& texts) {
    LanguageInfor english, french;
    english.name = "ENGLISH";
    french.name = "FRENCH";
    texts.Add(GameManager::kLanguagePath, JsonArray::ToJson(std::vector{english, french}));
}

// One scene of the game over a store that may outlive it, as the save outlives a run.
struct GameScene {
    explicit GameScene(CountingStore& store,
                       std::chrono::year_month_day today = std::chrono::year{2024} / 3 / 15)
        : clock(today) {
        scene.log().SetSink(lines.AsSink());
        scene.Provide<KeyValueStore>(&store);
        scene.Provide<TextLoader>(&texts);
        scene.Provide<CalendarClock>(&clock);
        scene.Provide<AppServices>(&app);
    }
    GameManager& Manager() {
        if (!manager) manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        return *manager;
    }
    DataGameContainer& Container() {
        if (!container)
            container = scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
        return *container;
    }

    // Declared first so that they outlive the scene's teardown.
    LogCapture lines;
    MemoryTextLoader texts;
    FixedCalendarClock clock;
    TestAppServices app;
    Scene scene;
    GameManager* manager = nullptr;
    DataGameContainer* container = nullptr;
};

}  // namespace tritile::test
