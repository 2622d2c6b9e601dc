// The daily bonus on the hub: when it is due, and what a claim changes in the player record.
#include "common/ConstValue.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "ui/PopupManager.h"

namespace tritile {

void GameManager::Start() {
    if (!offerDailyBonus || !DailyBonusDue()) return;
    if (PopupManager* popups = PopupManager::Instance(scene())) popups->Show(kDailyBonusPopup);
}

bool GameManager::DailyBonusDue() const {
    using namespace std::chrono;
    const year_month_day claimed{year{dataInGame.yearLogin},
                                 month{static_cast<unsigned>(dataInGame.monthLogin)},
                                 day{static_cast<unsigned>(dataInGame.dayLogin)}};
    if (!claimed.ok()) return true;  // no claim date that reads: nothing was claimed
    return Now() - local_days{claimed} >= days{1};
}

void GameManager::ClaimDailyBonus(const DataGift& gift, Vec3 from) {
    // One step a claim, however many days passed since the last.
    dataInGame.currentDailyBonus += 1;
    const std::chrono::year_month_day today = Today();
    dataInGame.dayLogin = static_cast<int>(static_cast<unsigned>(today.day()));
    dataInGame.monthLogin = static_cast<int>(static_cast<unsigned>(today.month()));
    dataInGame.yearLogin = static_cast<int>(today.year());
    if (dataInGame.currentDailyBonus >= ConstValue::MAX_DAILY_BONUS_GET) dataInGame.currentDailyBonus = 0;
    // On the hub, so the gift outlives the popup that closes 0.3 s later.
    StartRoutine(GrantDailyBonus(gift, from));
}

Routine GameManager::GrantDailyBonus(DataGift gift, Vec3 from) {
    const DataInGame claimed = dataInGame;
    co_await EarnGift(std::move(gift), from, 0.02f);
    // The grant wrote the claim with its gift; a gift that granted nothing leaves the claim to write here.
    if (dataInGame == claimed) SaveData();
}

}  // namespace tritile
