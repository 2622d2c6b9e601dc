// The packed language tables as start-up reads them, then every table made current in turn with a keyed
// label for every phrase on screen. Beyond not crashing, a table that was read gives a phrase or nothing
// for every key, and a label never shows text from outside the current table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonArray.h"
#include "game/GameManager.h"
#include "game/LanguageInfor.h"
#include "localization/LanguageText.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryTextLoader.h"
#include "runtime/ui/Text.h"

using namespace tritile;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    (void)JsonArray::FromJson<LanguageInfor>(input);

    MemoryTextLoader texts;
    texts.Add(GameManager::kLanguagePath, input);
    Scene scene(1);
    scene.log().SetSink([](LogLevel, std::string_view) {});
    scene.Provide<TextLoader>(&texts);
    auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();  // reads the tables on Awake
    std::vector<LanguageText*> labels;
    for (int key = 0; key < kLanguageTypeCount; ++key) {
        GameObject* holder = scene.CreateUIObject("Label" + std::to_string(key));
        holder->AddComponent<Text>()->text = "-";
        auto* label = holder->AddComponent<LanguageText>();
        label->languageType = static_cast<LanguageType>(key);
        labels.push_back(label);
    }
    scene.Step(1 / 60.f);

    const int tables = static_cast<int>(game->languageDataList.size());
    Require(tables >= 1);
    for (int index = -1; index <= tables; ++index) {
        game->UpdateLanguage(index);
        const LanguageInfor* current = game->GetCurrentLanguage();
        Require(current != nullptr);
        for (LanguageText* label : labels) {
            const std::string* phrase = current->languageData.Find(label->languageType);
            const std::string& shown = label->languageText->text;
            Require(!phrase || shown == *phrase);
        }
    }
    return 0;
}
