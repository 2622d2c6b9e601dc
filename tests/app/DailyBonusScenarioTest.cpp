// The daily bonus in the shipped layout: offered over the menu at a new player's first start, claimed with a
// tap on today's tile, and not offered again that day.
#include <gtest/gtest.h>

#include "WholeGame.h"
#include "app/screens/DailyBonusPopupLayout.h"
#include "game/GameManager.h"
#include "runtime/platform/Json.h"
#include "ui/PopupManager.h"

namespace tritile::test {
namespace {

bool BonusOnTop(Scene& scene) {
    const PopupManager* popups = PopupManager::Instance(scene);
    return popups->IsPopupOpen() && popups->LastPopupOpen() == GameManager::kDailyBonusPopup;
}

TEST(DailyBonusScenario, TodaysTileIsClaimedWithATapAndTheNextStartThatDayOffersNothing) {
    KeyValueStore::Entries saved;
    {
        WholeGame whole(0);
        whole.Wait(1);
        ASSERT_TRUE(BonusOnTop(whole.scene));
        const int gold = GameManager::Instance(whole.scene)->GetDataInGame().gold;
        ASSERT_TRUE(whole.TapButton(std::string(kDailyBonusTile) + "2"));  // tomorrow's, locked
        whole.Wait(1);
        EXPECT_TRUE(BonusOnTop(whole.scene));
        ASSERT_TRUE(whole.TapButton(std::string(kDailyBonusTile) + "1"));
        whole.Wait(1);
        EXPECT_FALSE(PopupManager::Instance(whole.scene)->IsPopupOpen());
        const auto stored = FromJsonText<DataInGame>(whole.store.Get("DataInGame"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->currentDailyBonus, 1);
        EXPECT_EQ(stored->gold, gold + GameManager::Instance(whole.scene)->GetDataGifts()[0].reward);
        for (const auto& entry : whole.store.values()) saved.push_back(entry);
    }
    WholeGame later(0, {}, false, saved);
    later.Wait(1);
    EXPECT_FALSE(PopupManager::Instance(later.scene)->IsPopupOpen());
}

}  // namespace
}  // namespace tritile::test
