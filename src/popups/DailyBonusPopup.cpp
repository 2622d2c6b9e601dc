/*
 * Builds one tile for each gift the game manager lists, the first time the popup is enabled, and
 * gives each tile an action that hides the popup after a claim.
 */
#include "popups/DailyBonusPopup.h"

#include "common/ConstValue.h"
#include "game/GameManager.h"
#include "popups/DailyBonusItem.h"
#include "runtime/core/GameObject.h"

namespace tritile {

void DailyBonusPopup::OnEnable() {
    Popup::OnEnable();
    if (built_) return;
    built_ = true;
    BuildItems();
}

void DailyBonusPopup::BuildItems() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const std::vector<DataGift>& gifts = game->GetDataGifts();
    // A short list is only logged; tiles for the gifts present are still built.
    if (static_cast<int>(gifts.size()) < ConstValue::MAX_DAILY_BONUS_GET) log().Error(kMissingGifts);
    GameObject* container = dailyBonusContainer.get();
    if (!container) container = gameObject();
    for (int d = 0; d < static_cast<int>(gifts.size()); ++d) {
        DailyBonusItem* item = dailyBonusItemTemplate ? dailyBonusItemTemplate(*container, d) : nullptr;
        // A tile that could not be made is left out, so a position in dailyBonusItems need not
        // equal its day.
        if (!item) continue;
        item->Setup(d, gifts[static_cast<std::size_t>(d)]);
        item->gameObject()->SetLocalScale({1, 1, 1});
        dailyBonusItems.push_back(item);
        item->SetAction([this] { Hide(false); });
    }
    Initialize();
}

}  // namespace tritile
