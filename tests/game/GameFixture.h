#pragma once
// A scene with the services the game state reads, over a store that counts its writes (and can be full), and
// captured log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "TestServices.h"
#include "common/JsonArray.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryTextLoader.h"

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
struct GameScene : TestServices {
    explicit GameScene(CountingStore& store, std::chrono::year_month_day today = kToday)
        : TestServices(&store, today) {
        scene.log().SetSink(lines.AsSink());
        ProvideTo(scene);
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

    LogCapture lines;  // declared first so that it outlives the scene's teardown
    Scene scene;
    GameManager* manager = nullptr;
    DataGameContainer* container = nullptr;
};

}  // namespace tritile::test
