// GameManager's languages: the packed tables, the current one and changing it.
#include <optional>

#include "common/JsonArray.h"
#include "game/GameManager.h"
#include "runtime/platform/TextLoader.h"
#include "runtime/ui/Text.h"

namespace tritile {

// Starts from an empty list on each call. With readable tables the list holds them in file order
// and languageTablesRead_ ends true; in the other cases it ends false.
void GameManager::LoadLanguage() {
    languageDataList.clear();
    languageTablesRead_ = false;
    TextLoader* texts = scene().Service<TextLoader>();
    const std::optional<std::string> packed = texts ? texts->Load(kLanguagePath) : std::nullopt;
    if (packed) {
        std::optional<std::vector<LanguageInfor>> tables = JsonArray::FromJson<LanguageInfor>(*packed);
        if (tables && !tables->empty()) {
            languageDataList = std::move(*tables);
            languageTablesRead_ = true;
            return;
        }
        log().Error(std::string("[GameManager] the language tables in ") + kLanguagePath +
                    " are unreadable or empty; English only");
    }
    // Without packed tables one English entry stands in, so index 0 still finds a table. The flag
    // stays false, which keeps GetSaveLimits from taking this single entry for the real count.
    LanguageInfor english;
    english.name = "ENGLISH";
    languageDataList.push_back(std::move(english));
}

// The pointer leads into languageDataList and does not outlive the next LoadLanguage. A saved
// index of 3 with one table loaded gives null, so callers need texts of their own, as
// ShowLevelTitle has.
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
    dataInGame.currentLanguage = languageIndex;
    SaveData();
    ShowLevelTitle();  // the title is no keyed label: it carries the level's number
    // Raised last, so that handlers already find the new index and title in place.
    ChangeLanguage.Raise();
}

void GameManager::ShowLevelTitle() {
    const LanguageInfor* language = GetCurrentLanguage();
    const LanguageData defaults;
    const LanguageData& texts = language ? language->languageData : defaults;
    sb.clear();
    // Ids count from 0, so the level with id 0 is titled 1.
    if (gameMode == GameMode::NORMAL)
        sb += texts.level + " " + std::to_string(currentLevelData->id + 1);
    else
        sb += texts.dailyChallenge;
    if (Text* title = levelNameText.get()) title->text = sb;
}

}  // namespace tritile
