#include "ui/screens/NextLevelText.h"

#include <algorithm>

#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace tritile {

void NextLevelText::Awake() {
    if (!label) label = GetComponent<Text>();
}

int NextLevelText::NextLevelNumber() const {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return 1;
    int level = game->GetDataInGame().lastLevel;
    if (DataGameContainer* levels = DataGameContainer::Instance(scene())) {
        const int count = static_cast<int>(levels->GetLevelsNormalData().size());
        if (count > 0) level = std::min(level, count - 1);
    }
    return std::max(level, 0) + 1;
}

std::string NextLevelText::Caption() const {
    const GameManager* game = GameManager::Instance(scene());
    const LanguageInfor* language = game ? game->GetCurrentLanguage() : nullptr;
    const std::string word = language ? language->languageData.level : LanguageData{}.level;
    return word + " " + std::to_string(NextLevelNumber());
}

void NextLevelText::Update() {
    Text* text = label.get();
    if (!text) return;
    // The caption is made again only when what it shows changed: building it each frame cost more than the
    // rest of the menu. Compared before it is set: a changed string makes the label rasterise again.
    const GameManager* game = GameManager::Instance(scene());
    const LanguageInfor* language = game ? game->GetCurrentLanguage() : nullptr;
    const int number = NextLevelNumber();
    const bool same =
        language ? language->languageData.level == shownWord_ : shownWord_ == LanguageData{}.level;
    if (same && number == shownNumber_ && text->text == shownCaption_) return;
    shownWord_ = language ? language->languageData.level : LanguageData{}.level;
    shownNumber_ = number;
    shownCaption_ = shownWord_ + " " + std::to_string(number);
    if (shownCaption_ != text->text) text->text = shownCaption_;
}

}  // namespace tritile
