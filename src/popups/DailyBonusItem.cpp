/*
 * Setup fills a tile and picks its state by comparing its day with currentDailyBonus.
 * OnEventClicked hands the gift to the game manager and later runs the action. isComplete links
 * the two: Setup sets it for the due tile alone, and the claim clears it, so a second press does
 * nothing.
 */
#include "popups/DailyBonusItem.h"

#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DailyBonusItem::Setup(int day, const DataGift& gift) {
    dataGift = gift;
    if (Image* icon = rewardIcon.get()) icon->sprite = gift.icon;
    const GameManager* game = GameManager::Instance(scene());
    const LanguageInfor* language = game ? game->GetCurrentLanguage() : nullptr;
    // A default table supplies the word for day when there is no game manager or current language.
    const LanguageData english;
    sb.clear();
    sb += (language ? language->languageData : english).day;
    sb += " ";
    sb += std::to_string(day + 1);
    if (Text* caption = dayText.get()) caption->text = sb;
    if (Text* amount = rewardText.get()) amount->text = "x" + std::to_string(gift.reward);
    Show(highLightObj, false);
    Show(completeObj, false);
    Show(lockedObj, false);
    isComplete = false;
    const int due = game ? game->dataInGame.currentDailyBonus : 0;
    if (day == due) {
        Show(highLightObj, true);
        isComplete = true;
    } else {
        // With 3 due, days 0 to 2 show completeObj and days from 4 on show lockedObj.
        Show(day > due ? lockedObj : completeObj, true);
    }
}

void DailyBonusItem::OnEventClicked() {
    if (!isComplete) return;
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    isComplete = false;
    Show(highLightObj, false);
    Show(completeObj, true);
    const Image* icon = rewardIcon.get();
    // Without an icon the gift's flight starts at the tile itself.
    game->ClaimDailyBonus(dataGift, icon ? icon->gameObject()->position() : gameObject()->position());
    Timer::Schedule(*this, 0.3f, [this] {
        if (action) action();
    });
}

}  // namespace tritile
