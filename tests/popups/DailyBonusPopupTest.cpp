// The daily bonus: when it is due, how each claim moves the cycle on, and the popup's row of tiles.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestServices.h"
#include "game/GameManager.h"
#include "popups/DailyBonusItem.h"
#include "popups/DailyBonusPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"
#include "ui/PopupManager.h"

namespace tritile::test {
namespace {

using namespace std::chrono;

// Starts the game over a saved record at a chosen local time, then checks whether the daily bonus
// opens, what its tiles show and what a claim writes back. The record must be in the store before
// BonusStart is built, because its constructor already runs the first frame, in which the bonus
// opens. Claims are made by clicking tiles, and time passes only when the scene is advanced. Two
// starts share nothing but the store, so a second one over the same store acts as the player's
// next launch.
DataInGame ClaimedOn(year_month_day date, int current) {
    DataInGame record;
    record.tutorial = false;
    record.currentDailyBonus = current;
    // The chrono day and month convert explicitly to unsigned, so a second cast makes the int;
    // year converts to int directly.
    record.dayLogin = static_cast<int>(static_cast<unsigned>(date.day()));
    record.monthLogin = static_cast<int>(static_cast<unsigned>(date.month()));
    record.yearLogin = static_cast<int>(date.year());
    return record;
}

// One start of the game at `now`, over `store` (a save from an earlier start, or empty for a new player),
// with `gifts` gold gifts of 10, 20, 30 ... and the bonus popup with plain tiles.
struct BonusStart : TestServices {
    // The store is passed by address and must outlive this start; the tests declare it first.
    BonusStart(CountingStore& save, local_seconds now, int gifts = 9) : TestServices(&save) {
        clock.Set(now);
        scene.log().SetSink(lines.AsSink());
        ProvideTo(scene);
        GameObject* managers = scene.CreateObject("Managers");
        // The managers stay inactive while gifts and popups are filled in, so that they wake at
        // the activation below with everything in place.
        managers->SetActive(false);
        game = managers->AddComponent<GameManager>();
        // The amount identifies the gift: index 0 gives 10 and index 8 gives 90, so granting the
        // wrong one shows in the gold.
        for (int d = 0; d < gifts; ++d) game->dataGifts.push_back({"Gold", 0, nullptr, 10 * (d + 1)});
        popups = managers->AddComponent<PopupManager>();
        GameObject* root = scene.CreateUIObject("Popups");
        root->rect()->sizeDelta = {1080, 1920};
        popup = PopupFrame::Create<DailyBonusPopup>(*root, "Daily Bonus", {1000, 700});
        popup->dailyBonusContainer = popup->animContainer->CreateUIChild("Row");
        // The day counts from 0 while the object's name counts from 1. The three mark objects are
        // what Tiles() reads back.
        popup->dailyBonusItemTemplate = [](GameObject& row, int day) {
            GameObject* tile = row.CreateUIChild("Day " + std::to_string(day + 1));
            auto* item = tile->AddComponent<DailyBonusItem>();
            item->dayText = tile->CreateUIChild("Day")->AddComponent<Text>();
            item->rewardText = tile->CreateUIChild("Reward")->AddComponent<Text>();
            item->rewardIcon = tile->CreateUIChild("Icon")->AddComponent<Image>();
            item->completeObj = tile->CreateUIChild("Complete");
            item->highLightObj = tile->CreateUIChild("HighLight");
            item->lockedObj = tile->CreateUIChild("Locked");
            return item;
        };
        popups->popupInfos.push_back({GameManager::kDailyBonusPopup, popup});
        managers->SetActive(true);
        scene.Step(1 / 60.f);  // Start: the bonus opens when it is due
    }
    bool Offered() const { return popup->isShowing; }
    // Each tile as the player sees it: C claimed, H today's, L locked.
    std::string Tiles() const {
        std::string seen;
        for (const DailyBonusItem* item : popup->dailyBonusItems)
            seen += item->highLightObj->activeSelf()  ? 'H'
                    : item->completeObj->activeSelf() ? 'C'
                    : item->lockedObj->activeSelf()   ? 'L'
                                                      : '?';
        return seen;
    }

    // Declared before the scene, so it is destroyed after it: the scene's log still writes here
    // during teardown.
    LogCapture lines;
    Scene scene;
    GameManager* game = nullptr;
    PopupManager* popups = nullptr;
    DailyBonusPopup* popup = nullptr;
};

constexpr year_month_day kMonday = year{2024} / 3 / 11;
// Noon by default, which keeps cases that are not about the hour well away from midnight.
local_seconds At(year_month_day date, hours h = hours{12}, minutes m = minutes{0}) {
    return local_days{date} + h + m;
}

TEST(DailyBonus, DueOnAnyCalendarDayAfterTheLastClaimAndNeverTwiceOnOne) {
    struct Case {
        const char* what;
        local_seconds now;
        bool due;
    };
    // The record holds a date without an hour, so calendar dates decide, not elapsed hours. In the
    // last two cases the date differs but is earlier; a check for a merely different date would
    // offer the gift there.
    const std::vector<Case> cases = {
        {"the day of the claim, a minute to midnight", At(kMonday, hours{23}, minutes{59}), false},
        {"the next day at midnight, twelve hours after", At(year{2024} / 3 / 12, hours{0}), true},
        {"three days later", At(year{2024} / 3 / 14), true},
        {"the clock moved back a day", At(year{2024} / 3 / 10), false},
        {"the clock moved back a year", At(year{2023} / 3 / 11), false},
    };
    for (const Case& c : cases) {
        CountingStore save;
        save.Set("DataInGame", ToJsonText(ClaimedOn(kMonday, 2)));
        BonusStart start(save, c.now);
        // The rule and the popup are checked apart, since start-up could ignore a correct rule.
        // Opening the popup is no claim, so the bonus is still due afterwards.
        EXPECT_EQ(start.game->DailyBonusDue(), c.due) << c.what;
        EXPECT_EQ(start.Offered(), c.due) << c.what;
    }
}

TEST(DailyBonus, EachClaimMovesTheCycleOnByOneWhateverTheGapAndWrapsAfterNine) {
    struct Case {
        int current;
        year_month_day claimed, today;
        int next;
        const char* tiles;  // as the popup shows them before the claim
    };
    // The saved position equals the number of claimed tiles: 3 gives CCC, then H. The next
    // position is one more, and 8 wraps to 0. In the third case both day and month are lower than
    // at the claim, so the year has to be compared first.
    const std::vector<Case> cases = {
        {0, year{2024} / 3 / 10, kMonday, 1, "HLLLLLLLL"},
        {3, kMonday, year{2024} / 3 / 14, 4,
         "CCCHLLLLL"},  // Monday to Thursday: the next gift, not a later one
        {5, year{2023} / 12 / 31, year{2024} / 3 / 1, 6, "CCCCCHLLL"},
        {8, kMonday, year{2024} / 3 / 12, 0, "CCCCCCCCH"},
    };
    for (const Case& c : cases) {
        CountingStore save;
        save.Set("DataInGame", ToJsonText(ClaimedOn(c.claimed, c.current)));
        BonusStart start(save, At(c.today));
        ASSERT_TRUE(start.Offered()) << c.current;
        EXPECT_EQ(start.Tiles(), c.tiles) << c.current;
        // Read before the click, so the check is on the gain alone: position 3 must add 10 * (3 +
        // 1) = 40.
        const int gold = start.game->GetDataInGame().gold;
        start.popup->dailyBonusItems[static_cast<std::size_t>(c.current)]->OnEventClicked();
        // Less than the 0.3 s until the popup closes, so the record read next shows that saving
        // does not wait for the closing.
        start.scene.Advance(0.1f);
        // Written at once, with the gift it granted.
        const DataInGame stored = *FromJsonText<DataInGame>(save.Get("DataInGame"));
        EXPECT_EQ(stored.currentDailyBonus, c.next) << c.current;
        EXPECT_EQ(stored.gold, gold + 10 * (c.current + 1)) << c.current;
        // ClaimedOn serves here only to split today's date into the three saved numbers; its
        // second argument does not affect them.
        EXPECT_EQ(ClaimedOn(c.today, c.next).dayLogin, stored.dayLogin);
        EXPECT_EQ(ClaimedOn(c.today, c.next).monthLogin, stored.monthLogin);
        EXPECT_EQ(ClaimedOn(c.today, c.next).yearLogin, stored.yearLogin);
        start.scene.Advance(1);
        EXPECT_FALSE(start.Offered()) << "it closes 0.3 s after the claim";
    }
}

TEST(DailyBonus, ANewPlayerIsOfferedTheFirstGiftOnceADay) {
    CountingStore save;
    {
        // The block ends this start and its scene before another opens the same store.
        BonusStart first(save, At(kMonday));
        ASSERT_TRUE(first.Offered());
        EXPECT_EQ(first.Tiles(), "HLLLLLLLL");
        EXPECT_EQ(first.popup->dailyBonusItems[0]->dayText->text, "Day 1");
        EXPECT_EQ(first.popup->dailyBonusItems[8]->rewardText->text, "x90");
        // A locked tile, and the claimed one a second time, give nothing.
        first.popup->dailyBonusItems[1]->OnEventClicked();
        first.scene.Advance(0.1f);
        EXPECT_EQ(first.game->GetDataInGame().currentDailyBonus, 0);
        // The second click comes with no frame between, while the popup is still open. Counted
        // twice, it would leave the position at 2 instead of 1.
        first.popup->dailyBonusItems[0]->OnEventClicked();
        first.popup->dailyBonusItems[0]->OnEventClicked();
        first.scene.Advance(1);
        EXPECT_EQ(first.game->GetDataInGame().currentDailyBonus, 1);
        EXPECT_EQ(first.game->GetDataInGame().gold, first.game->dataInGameDefault.gold + 10);
    }
    // Ten hours later on the same date: only the date saved by the first start can hold the offer
    // back.
    BonusStart sameDay(save, At(kMonday, hours{22}));
    EXPECT_FALSE(sameDay.Offered());
}

TEST(DailyBonus, ClosedUnclaimedItIsOfferedAgainAtTheNextStart) {
    CountingStore save;
    save.Set("DataInGame", ToJsonText(ClaimedOn(kMonday, 4)));
    {
        BonusStart start(save, At(year{2024} / 3 / 12));
        ASSERT_TRUE(start.Offered());
        // Closing claims nothing, so the record keeps its old date and position 4, and the start
        // six hours later shows the same row.
        start.popup->Hide(false);
        start.scene.Advance(1);
    }
    BonusStart again(save, At(year{2024} / 3 / 12, hours{18}));
    EXPECT_TRUE(again.Offered());
    EXPECT_EQ(again.Tiles(), "CCCCHLLLL");
}

TEST(DailyBonus, FewerThanNineGiftsAreReportedAndAGiftPastTheNinthIsNeverDue) {
    struct Case {
        int gifts, current;
        const char* tiles;
        int errors;
    };
    // The row has one tile for each gift, not always nine. Eight gifts log one message and ten log
    // none; the tenth tile stays locked even at position 8, because the claim after that wraps to
    // 0 and index 9 is not reached.
    for (const Case& c :
         std::vector<Case>{{8, 2, "CCHLLLLL", 1}, {10, 8, "CCCCCCCCHL", 0}, {10, 0, "HLLLLLLLLL", 0}}) {
        CountingStore save;
        save.Set("DataInGame", ToJsonText(ClaimedOn(kMonday, c.current)));
        BonusStart start(save, At(year{2024} / 3 / 12), c.gifts);
        EXPECT_EQ(start.Tiles(), c.tiles) << c.gifts;
        EXPECT_EQ(start.lines.Count(DailyBonusPopup::kMissingGifts), c.errors) << c.gifts;
    }
}

}  // namespace
}  // namespace tritile::test
