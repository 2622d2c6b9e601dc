// Free gold on the shipped layout: the gold display opens the offer, its watch button follows the ad service,
// and a watched video pays once, saved at once and counted up on the display as it flies in from the offer's
// coin.
#include <gtest/gtest.h>

#include <vector>

#include "GoldWatch.h"
#include "WholeGame.h"
#include "runtime/platform/Json.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

constexpr const char* kWatch = "Watch Free Gold";

struct FreeGold : ::testing::Test {
    WholeGame whole{1};
    GameManager& game = *GameManager::Instance(whole.scene);
    PopupManager& popups = *PopupManager::Instance(whole.scene);

    FreeGold() {
        EXPECT_TRUE(whole.CloseDailyBonus());
        whole.Wait(1.5f);  // the menu comes in
    }
    bool OfferOpen() const { return popups.IsPopupOpen() && popups.LastPopupOpen() == "freegold"; }
    void OpenOffer() {
        ASSERT_TRUE(whole.TapButton("Gold"));
        whole.Wait(1);
        ASSERT_TRUE(OfferOpen());
    }
    bool CanWatch() { return AutoPlayer::PressableButton(whole.scene, kWatch) != nullptr; }
    int StoredGold() const { return FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold; }
};

TEST_F(FreeGold, TheGoldDisplayOpensTheOfferAndItsCloseButtonOrTheBackKeyClosesIt) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        OpenOffer();
        if (byBackKey)
            whole.BackKey();
        else
            ASSERT_TRUE(whole.TapButton("Close Free Gold"));
        whole.Wait(1);
        EXPECT_FALSE(popups.IsPopupOpen());
        EXPECT_FALSE(popups.GetPopupById("freegold")->isShowing);
        EXPECT_EQ(ScreenManager::Instance(whole.scene)->CurrentScreenId(), "menu");
    }
}

TEST_F(FreeGold, TheWatchButtonWaitsForAVideoAndRestsBrieflyAfterAPress) {
    OpenOffer();
    EXPECT_FALSE(CanWatch());
    whole.ads.SetRewardedReady(true);
    whole.Wait(1 / 60.f);
    EXPECT_TRUE(CanWatch());
    ASSERT_TRUE(whole.TapButton(kWatch));
    EXPECT_TRUE(whole.ads.rewardedShowing());
    EXPECT_FALSE(CanWatch());
    ASSERT_TRUE(whole.ads.FinishRewarded(false));
    whole.Wait(0.3f);
    EXPECT_FALSE(CanWatch());  // still resting, though the next video is ready
    whole.Wait(0.3f);
    EXPECT_TRUE(CanWatch());
}

TEST_F(FreeGold, AWatchedVideoPaysOnceSavedAtOnceAndShownInThreePiecesAsTheyLand) {
    OpenOffer();
    whole.ads.SetRewardedReady(true);
    whole.Wait(1 / 60.f);
    const int before = game.GetDataInGame().gold;
    ASSERT_TRUE(whole.TapButton(kWatch));
    ASSERT_TRUE(whole.ads.FinishRewarded(true));
    // Nothing has landed yet, and a crash now still keeps the whole reward.
    EXPECT_EQ(StoredGold(), before + 25);
    EXPECT_EQ(WatchGoldLabel(whole, 3), (std::vector<int>{before, before + 8, before + 16, before + 25}));
    EXPECT_EQ(StoredGold(), before + 25);
    EXPECT_FALSE(whole.ads.FinishRewarded(true));  // nothing left to answer
    EXPECT_EQ(game.GetDataInGame().gold, before + 25);
    EXPECT_TRUE(OfferOpen());  // another video may follow
}

TEST_F(FreeGold, AVideoReportedTwicePaysOnce) {
    OpenOffer();
    TwiceAnsweringAds twice;
    twice.SetRewardedReady(true);
    whole.scene.Provide<AdProvider>(&twice);
    whole.Wait(1 / 60.f);
    const int before = game.GetDataInGame().gold;
    ASSERT_TRUE(whole.TapButton(kWatch));
    EXPECT_EQ(StoredGold(), before + 25);
    EXPECT_EQ(WatchGoldLabel(whole, 3), (std::vector<int>{before, before + 8, before + 16, before + 25}));
    EXPECT_EQ(StoredGold(), before + 25);
    EXPECT_EQ(whole.log.Count("reported again"), 1);
    whole.scene.Provide<AdProvider>(&whole.ads);
}

TEST_F(FreeGold, ADeclinedOrUnansweredVideoPaysNothingAndTheOfferStaysUsable) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "declined" : "never answered");
        WholeGame whole{1};
        EXPECT_TRUE(whole.CloseDailyBonus());
        whole.Wait(1.5f);
        GameManager& game = *GameManager::Instance(whole.scene);
        const PopupManager& popups = *PopupManager::Instance(whole.scene);
        whole.ads.SetRewardedReady(true);
        ASSERT_TRUE(whole.TapButton("Gold"));
        whole.Wait(1);
        const int before = game.GetDataInGame().gold;
        const int writes = whole.store.transactions;
        ASSERT_TRUE(whole.TapButton(kWatch));
        if (answered) {
            ASSERT_TRUE(whole.ads.FinishRewarded(false));
        }
        whole.Wait(3);
        EXPECT_EQ(game.GetDataInGame().gold, before);
        EXPECT_EQ(whole.store.transactions, writes);
        // The offer is still there and still closes; a video that comes after all still pays.
        EXPECT_TRUE(popups.IsPopupOpen() && popups.LastPopupOpen() == "freegold");
        ASSERT_TRUE(whole.TapButton("Close Free Gold"));
        whole.Wait(1);
        EXPECT_FALSE(popups.IsPopupOpen());
        if (!answered) {
            ASSERT_TRUE(whole.ads.FinishRewarded(true));
            whole.Wait(3);
            EXPECT_EQ(game.GetDataInGame().gold, before + game.GOLD_FREE_WATCH_VIDEO);
        }
    }
}

TEST_F(FreeGold, TheOfferOverTheBoardHoldsTheClock) {
    game.GetDataInGame().tutorial = false;  // the guided first level keeps its clock still anyway
    ASSERT_TRUE(whole.TapButton("Play"));
    ASSERT_TRUE(whole.PlayUntil([&] { return game.isUpdate; }, 30));
    const float clock = game.timeLevel;
    ASSERT_TRUE(whole.TapButton("Gold"));
    whole.Wait(2);
    EXPECT_TRUE(OfferOpen());
    EXPECT_NEAR(game.timeLevel, clock, 0.1f);
}

}  // namespace
}  // namespace tritile::test
