// The saved player record as start-up reads it: the record itself (with the daily list inside it as text)
// before the first NUL byte, the first level's stats after it. Beyond not crashing, what was read must be
// written back so that it reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/JsonArray.h"
#include "game/DataGameContainer.h"
#include "game/DataInGame.h"
#include "game/GameManager.h"
#include "game/LevelStats.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MemoryTextLoader.h"

using namespace tritile;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// Three tiles in a row: the smallest level the catalogue takes.
std::string SmallLevel() {
    std::string layer(323, '0');
    layer[0] = layer[2] = layer[4] = '1';
    return "fuzz\n8\n9\n3\n" + layer + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string record(input.substr(0, nul));
    const std::string stats(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));

    // The pieces read on their own, as other parts read them.
    if (auto read = FromJsonText<DataInGame>(record)) {
        (void)read->Load();
        Require(FromJsonText<DataInGame>(ToJsonText(*read)).has_value());
    }
    (void)FromJsonText<LevelStats>(stats);
    (void)JsonArray::FromJson<int>(record);

    // And as start-up reads them: the catalogue with its stats, then the record.
    MemoryKeyValueStore store;
    store.Set(GameManager::kDataInGameKey, record);
    store.Set("Level_1", stats);
    MemoryTextLoader texts;
    for (const char* name : {"1", "2", "3"}) {
        texts.Add(std::string("DataFile/Normal/") + name, SmallLevel());
        texts.Add(std::string("DataFile/Daily/") + name, SmallLevel());
    }
    Scene scene(1);
    scene.log().SetSink([](LogLevel, std::string_view) {});
    scene.Provide<KeyValueStore>(&store);
    scene.Provide<TextLoader>(&texts);
    scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
    auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();  // starts up on Awake
    game->PlayGameLastLevel();
    game->SaveData();
    const auto again = FromJsonText<DataInGame>(store.Get(GameManager::kDataInGameKey));
    Require(again.has_value() && *again == game->GetDataInGame());
    return 0;
}
