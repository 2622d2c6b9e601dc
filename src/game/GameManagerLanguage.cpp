// GameManager's languages: the packed tables, the current one and changing it.
#include <exception>
#include <optional>

#include "common/JsonArray.h"
#include "game/GameManager.h"
#include "runtime/platform/TextLoader.h"

namespace tritile {

namespace {

std::optional<std::vector<LanguageInfor>> ReadTables(const std::string& text) {
    // The tables read strictly, and their mismatch is not one of nlohmann's exceptions that JsonArray stops.
    try {
        return JsonArray::FromJson<LanguageInfor>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void GameManager::LoadLanguage() {
    languageDataList.clear();
    TextLoader* texts = scene().Service<TextLoader>();
    const std::optional<std::string> packed = texts ? texts->Load(kLanguagePath) : std::nullopt;
    if (packed) {
        std::optional<std::vector<LanguageInfor>> tables = ReadTables(*packed);
        if (tables && !tables->empty()) {
            languageDataList = std::move(*tables);
            return;
        }
        log().Error(std::string("[GameManager] the language tables in ") + kLanguagePath +
                    " are unreadable or empty; English only");
    }
    LanguageInfor english;
    english.name = "ENGLISH";
    languageDataList.push_back(std::move(english));
}

const LanguageInfor* GameManager::GetCurrentLanguage() const {
    const int index = dataInGame.currentLanguage;
    if (index < 0 || index >= static_cast<int>(languageDataList.size())) return nullptr;
    return &languageDataList[static_cast<std::size_t>(index)];
}

void GameManager::UpdateLanguage(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= static_cast<int>(languageDataList.size())) {
        log().Warning("[GameManager] UpdateLanguage: no language table " + std::to_string(languageIndex));
        return;
    }
    // The language list's row of the old language loses its highlight here once the list rows exist.
    dataInGame.currentLanguage = languageIndex;
    ChangeLanguage.Raise();
}

}  // namespace tritile
