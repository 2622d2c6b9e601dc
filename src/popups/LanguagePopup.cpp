/*
 * Initialize makes the rows, places them by hand and subscribes to language changes. Refresh gives
 * the row at position i the language entry i, both at each showing and at each change. OnDestroy
 * unlinks the rows from their entries and unsubscribes.
 */
#include "popups/LanguagePopup.h"

#include "game/GameManager.h"
#include "popups/LanguageItem.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/ScrollRect.h"

namespace tritile {

void LanguagePopup::Initialize() {
    // Once rows exist a repeated call ends here, so neither the rows nor the subscription is
    // doubled.
    if (!items.empty() || !makeItem) return;
    GameManager* game = GameManager::Instance(scene());
    GameObject* container = languageListContainer.get();
    if (!game || !container) return;
    const int count = static_cast<int>(game->languages.size());
    for (int i = 0; i < count; ++i) {
        LanguageItem* item = makeItem(*container);
        if (!item) continue;
        // Half a row is added to reach the row's middle: at a rowHeight of 140, row 0 sits at -70
        // and row 1 at -210.
        item->gameObject()->rect()->anchoredPosition.y = -rowHeight * (static_cast<float>(i) + 0.5f);
        items.emplace_back(item);
    }
    container->rect()->sizeDelta.y = rowHeight * static_cast<float>(count);
    const Ref<LanguagePopup> self(this);
    subscription_ = game->ChangeLanguage.Subscribe([self] {
        if (self) self->Refresh();
    });
}

void LanguagePopup::OnShowing(const PopupData& /*inData*/) {
    Refresh();
    ScrollRect* scroll = languageScrollRect.get();
    const GameManager* game = GameManager::Instance(scene());
    // With a single row the division below would be by zero.
    if (!scroll || !game || items.size() < 2) return;
    // The row in use in view: the list's top for the first row, its bottom for the last.
    const float at =
        static_cast<float>(game->dataInGame.currentLanguage) / static_cast<float>(items.size() - 1);
    scroll->StopMovement();
    // With five rows and currentLanguage 1, at is 0.25 and the list goes to 0.75.
    scroll->SetNormalizedPosition(1 - at, 1);
}

void LanguagePopup::Refresh() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (LanguageItem* item = items[static_cast<std::size_t>(i)].get()) item->Setup(i);
}

void LanguagePopup::OnDestroy() {
    for (const Ref<LanguageItem>& item : items)
        if (LanguageItem* row = item.get()) row->Removed();
    // Zero means Initialize never got as far as subscribing.
    if (subscription_ == 0) return;
    if (GameManager* game = GameManager::Instance(scene())) game->ChangeLanguage.Unsubscribe(subscription_);
}

}  // namespace tritile
