/*
 * A row keeps an index into the game manager's language list and looks the entry up again at each
 * use through Entry. Setup copies the entry and links it back to the row; Removed undoes that
 * link. A press works from the copy.
 */
#include "popups/LanguageItem.h"

#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace tritile {

LanguageObj* LanguageItem::Entry() const {
    GameManager* game = GameManager::Instance(scene());
    // The index is -1 before Setup and after Removed, which gives null here.
    if (!game || entryIndex_ < 0 || entryIndex_ >= static_cast<int>(game->languages.size())) return nullptr;
    return &game->languages[static_cast<std::size_t>(entryIndex_)];
}

void LanguageItem::Setup(int index) {
    entryIndex_ = index;
    LanguageObj* entry = Entry();
    if (!entry) return;
    languageData = *entry;
    // The copy drops the link to a row; only the game manager's entry carries it.
    languageData.languageItem = {};
    if (Image* flag = icon.get()) flag->sprite = entry->icon;
    if (Text* name = languageNameText.get()) name->text = entry->name;
    entry->languageItem = this;
    const GameManager* game = GameManager::Instance(scene());
    VisibleHighLight(game && entry->languageIndex == game->dataInGame.currentLanguage);
}

void LanguageItem::Removed() {
    // Another row may have taken over the entry since, so the link is cleared only if it still
    // points here.
    if (LanguageObj* entry = Entry(); entry && entry->languageItem.get() == this) entry->languageItem = {};
    entryIndex_ = -1;
}

void LanguageItem::VisibleHighLight(bool visible) {
    if (GameObject* highlight = highLightObj.get()) highlight->SetActive(visible);
}

void LanguageItem::OnEventLanguageClicked() {
    GameManager* game = GameManager::Instance(scene());
    if (!game || languageData.languageIndex == game->dataInGame.currentLanguage) return;
    VisibleHighLight(true);
    game->UpdateLanguage(languageData.languageIndex);
}

}  // namespace tritile
