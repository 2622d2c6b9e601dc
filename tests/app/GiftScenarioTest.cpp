// The gift box of a three-star win on the shipped layout: what a watched video grants, how often, and how the
// balance is saved at once while the display counts up as the flying gold lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GoldWatch.h"
#include "WholeGame.h"
#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "game/ResourcesMoveEffect.h"
#include "popups/ResultPopup.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"

namespace tritile::test {
namespace {

// Parses the saved record afresh instead of asking GameManager, so the figure is what a restart
// would find. The record must already be in the store, since the parsed result is dereferenced
// unchecked.
int StoredGold(const WholeGame& whole) {
    return FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold;
}

// Each test starts from a fresh game. The order of the members matters: `game` is bound from
// `whole.scene`, so `whole` has to be declared, and so constructed, first.
struct GiftBox : ::testing::Test {
    WholeGame whole{2};
    GameManager& game = *GameManager::Instance(whole.scene);

    // Level 1 won by the bot; the box waits for a video.
    void WinUntilTheBoxInvites() {
        // Set before the play starts, so that a video is ready by the time the result opens and
        // looks for one.
        whole.ads.SetRewardedReady(true);
        ASSERT_TRUE(
            whole.PlayUntil([&] { return AutoPlayer::PressableButton(whole.scene, "Watch Video"); }, 200))
            << "no gift box after level 1";
    }
    // The member hides the free function of the same name, so the call has to be fully qualified
    // to reach it.
    int StoredGold() const { return tritile::test::StoredGold(whole); }
    DataInGame Stored() const { return *FromJsonText<DataInGame>(whole.store.Get("DataInGame")); }
};

TEST_F(GiftBox, AGoldGiftLandsInThreePiecesOnceEvenWhenTheVideoIsReportedTwice) {
    // A list of one leaves the random choice of a gift no alternative, which makes the expected
    // amounts exact.
    game.dataGifts = {{"Gold 25", 0, nullptr, 25}};
    WinUntilTheBoxInvites();
    // The box was invited by the scripted service; the replacement goes in just before the tap, so
    // the tap's request reaches it. It has a ready flag of its own, and the scene gets only its
    // address, so it has to outlive the rest of the play.
    TwiceAnsweringAds twice;
    twice.SetRewardedReady(true);
    whole.scene.Provide<AdProvider>(&twice);
    // Read after the win, so gold earned on the way to the result does not count as part of the
    // gift.
    const int before = game.GetDataInGame().gold;
    ASSERT_TRUE(whole.TapButton("Watch Video"));
    // Just past the delay: the grant has been made, but no piece has had time to land.
    whole.Wait(ResultPopup::kGiftGrantDelay + 0.05f);
    // Granted, written and flying: a crash now keeps the whole gift.
    EXPECT_EQ(StoredGold(), before + 25);
    // 25 in three pieces is 25 / 3 = 8, then 8, then the remaining 9, so the label passes +8 and
    // +16 before +25. A second grant from the second report would carry it on towards +50.
    EXPECT_EQ(WatchGoldLabel(whole, 4), (std::vector<int>{before, before + 8, before + 16, before + 25}));
    EXPECT_EQ(StoredGold(), before + 25);
    EXPECT_EQ(game.GetDataInGame().gold, before + 25);
}

TEST_F(GiftBox, ABoosterGiftCountsOneAtOnceWhateverItsRewardSays) {
    // The reward of 5 is there to be ignored: a booster gift adds one, whatever this figure says.
    game.dataGifts = {{"Hint", 2, nullptr, 5}};
    WinUntilTheBoxInvites();
    const DataInGame before = game.GetDataInGame();
    ASSERT_TRUE(whole.TapButton("Watch Video"));
    ASSERT_TRUE(whole.ads.FinishRewarded(true));
    whole.Wait(ResultPopup::kGiftGrantDelay + 0.05f);
    // Written before its icon has flown: a crash now keeps it.
    EXPECT_EQ(Stored().boosterHint, before.boosterHint + 1);
    // The first answer used up the request, so a second one finds nothing to finish and returns
    // false.
    EXPECT_FALSE(whole.ads.FinishRewarded(true));
    whole.Wait(3);
    // By now the icon has landed. The count is still one higher, so the landing adds nothing to
    // what the grant already gave.
    EXPECT_EQ(game.GetDataInGame().boosterHint, before.boosterHint + 1);
    EXPECT_EQ(game.GetDataInGame().gold, before.gold);
}

TEST_F(GiftBox, NextRightAfterTheVideoStillGrantsTheGift) {
    game.dataGifts = {{"Gold 10", 0, nullptr, 10}};
    WinUntilTheBoxInvites();
    const int before = game.GetDataInGame().gold;
    ASSERT_TRUE(whole.TapButton("Watch Video"));
    ASSERT_TRUE(whole.ads.FinishRewarded(true));
    // Tapped without a wait, so kGiftGrantDelay has not run out yet. The grant has to survive the
    // result being left in the meantime.
    ASSERT_TRUE(whole.TapButton("Next"));
    whole.Wait(3);
    EXPECT_EQ(game.GetDataInGame().gold, before + 10);
}

TEST_F(GiftBox, AVideoNeverAnsweredOrNotWatchedGrantsNothingAndTheResultStillGoesOn) {
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "skipped video" : "no answer");
        // Shadows the fixture's game so that each pass starts from a new one. The fixture's helper
        // plays its own game, hence the win is repeated here by hand.
        WholeGame whole{2};
        whole.ads.SetRewardedReady(true);
        GameManager& game = *GameManager::Instance(whole.scene);
        ASSERT_TRUE(
            whole.PlayUntil([&] { return AutoPlayer::PressableButton(whole.scene, "Watch Video"); }, 200));
        const DataInGame before = game.GetDataInGame();
        ASSERT_TRUE(whole.TapButton("Watch Video"));
        // In the first pass the request stays open for good; in the second it is answered as not
        // watched to the end.
        if (answered) {
            ASSERT_TRUE(whole.ads.FinishRewarded(false));
        }
        whole.Wait(3);
        EXPECT_EQ(game.GetDataInGame().gold, before.gold);
        // The gift list is left as it is here, so the gift on offer may be gold or any booster.
        // Comparing the gold and the sum of the three boosters notices either kind.
        EXPECT_EQ(game.GetDataInGame().boosterUndo + game.GetDataInGame().boosterHint +
                      game.GetDataInGame().boosterShuffle,
                  before.boosterUndo + before.boosterHint + before.boosterShuffle);
        // The result must not stay locked behind an open video request: Next has to work in both
        // passes.
        ASSERT_TRUE(whole.TapButton("Next"));
        whole.Wait(1);
        EXPECT_FALSE(PopupManager::Instance(whole.scene)->IsPopupOpen());
    }
}

// The bot opens its three-star win's box by watching the desktop's video card to its end, and goes on once
// the gift is granted; with no video ready it goes on at once. Each run pictures the gift and the free-gold
// offer the bot looks at after its first result.
TEST(BotGift, TheBotWatchesForTheGiftOnceOrGoesOnWithoutAVideo) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "a video ready" : "no video");
        WholeGame whole{3, {}, /*simulatedAds=*/ready};
        whole.ads.SetRewardedReady(false);  // the scripted service, used only without the cards
        std::vector<std::string> moments;
        whole.session->onMoment = [&](const std::string& name) { moments.push_back(name); };
        GameManager& game = *GameManager::Instance(whole.scene);
        game.dataGifts = {{"Gold 25", 0, nullptr, 25}};
        const PopupManager& popups = *PopupManager::Instance(whole.scene);
        // Both are asked, because the name says which popup was opened last and not whether one is
        // still up.
        auto resultUp = [&] { return popups.IsPopupOpen() && popups.LastPopupOpen() == "result"; };
        ASSERT_TRUE(whole.PlayUntil(resultUp, 200)) << "no result for level 1";
        const int before = game.GetDataInGame().gold;
        ASSERT_TRUE(whole.PlayUntil([&] { return !resultUp(); }, 30)) << "the bot stayed on the result";
        ASSERT_EQ(whole.lines.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that leaves the seconds at the end of the line free.
        EXPECT_EQ(whole.lines[0].rfind("level 1: won, 3 stars", 0), 0u) << whole.lines[0];
        // Landed before Next: the bot reads the result a while after the grant.
        EXPECT_EQ(game.GetDataInGame().gold, before + (ready ? 25 : 0));
        EXPECT_EQ(StoredGold(whole), before + (ready ? 25 : 0));
        // The offer has to come up within 10 s of the result closing, and the bot then has 3 s to
        // look at it and close it.
        ASSERT_TRUE(whole.PlayUntil(
            [&] { return popups.IsPopupOpen() && popups.LastPopupOpen() == "freegold"; }, 10));
        whole.PlayFor(3);
        EXPECT_FALSE(popups.IsPopupOpen()) << "the bot left the free-gold offer open";
        // An exact count also catches a moment reported twice, not only one that is missing.
        EXPECT_EQ(std::count(moments.begin(), moments.end(), "gift-granted"), ready ? 1 : 0);
        EXPECT_EQ(std::count(moments.begin(), moments.end(), "free-gold"), 1);
    }
}

TEST(Gold, ABalanceTooShortOnlyPulsesTheGoldDisplay) {
    WholeGame whole{1};
    GameManager& game = *GameManager::Instance(whole.scene);
    const int gold = game.GetDataInGame().gold;
    // The store counts its writes. Comparing the count at the end shows that a refused purchase
    // saved nothing, which equal balances alone would not.
    const int writes = whole.store.transactions;
    // The bound is inclusive: a price equal to the whole balance can be paid, one more cannot.
    EXPECT_TRUE(game.CanBuy(gold));
    EXPECT_FALSE(game.CanBuy(gold + 1));
    float widest = 0;
    // The pulse is sampled on each frame for one second, because a single look at the end would
    // find the scale already back at 1.
    for (int i = 0; i < 60; ++i) {
        whole.Wait(1 / 60.f);
        widest = std::max(widest, game.goldContainer->localScale().x);
    }
    EXPECT_FLOAT_EQ(widest, 1.2f);
    EXPECT_FLOAT_EQ(game.goldContainer->localScale().x, 1);
    EXPECT_EQ(game.GetDataInGame().gold, gold);
    EXPECT_EQ(whole.store.transactions, writes);
}

// What the gold display gained at each landing of one grant, how many landings rang, and what the store
// held once the grant was made, before any piece landed.
struct Landings {
    std::vector<int> shares;
    int rang = 0;
    int storedAtGrant = 0;
};

// Reads the label and not the balance. The two differ while granted gold is in the air, which is
// what these tests compare.
int Shown(const GameManager& game) {
    return std::stoi(game.goldText->text);
}

// Starts a grant and follows the label for three seconds, one frame at a time. A share is the
// difference between two frames, so pieces landing within the same frame would show as one.
Landings FlyGold(WholeGame& whole, int total, int count) {
    GameManager& game = *GameManager::Instance(whole.scene);
    const int sounds = whole.heard.Count("gold_earn");
    int last = Shown(game);
    game.StartRoutine(game.ShowGoldReward(total, {0, 0, 0}, count));
    Landings seen;
    // No frame has run since the routine was started, so this figure holds the grant only if the
    // routine saves in its very first step.
    seen.storedAtGrant = FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold;
    for (int i = 0; i < 3 * 60; ++i) {
        whole.Wait(1 / 60.f);
        const int gold = Shown(game);
        if (gold != last) seen.shares.push_back(gold - last);
        last = gold;
    }
    // Only the sounds of this grant: those heard before it are subtracted.
    seen.rang = whole.heard.Count("gold_earn") - sounds;
    return seen;
}

TEST(Gold, AGrantSplitsIntoThirdsTheLastTakingTheRestAndEachPositiveShareRings) {
    struct Case {
        int total, count;
        std::vector<int> shares;
    };
    // The last piece takes what the division leaves: 10 in three is 3, 3, 4. For 2 in three the
    // first two shares are 2 / 3 = 0; they neither move the label nor ring, so a single landing of
    // 2 is seen.
    for (const Case& c :
         {Case{25, 3, {8, 8, 9}}, Case{10, 3, {3, 3, 4}}, Case{10, 1, {10}}, Case{2, 3, {2}}}) {
        SCOPED_TRACE(std::to_string(c.total) + " in " + std::to_string(c.count));
        WholeGame whole{1};
        const int before = GameManager::Instance(whole.scene)->GetDataInGame().gold;
        const Landings seen = FlyGold(whole, c.total, c.count);
        EXPECT_EQ(seen.shares, c.shares);
        EXPECT_EQ(seen.rang, static_cast<int>(c.shares.size()));
        EXPECT_EQ(seen.storedAtGrant, before + c.total);
        EXPECT_EQ(Shown(*GameManager::Instance(whole.scene)), before + c.total);
    }
}

TEST(Gold, NothingGainedRingsNothingAndASpendIsSilentAndSaved) {
    WholeGame whole{1};
    GameManager& game = *GameManager::Instance(whole.scene);
    const int gold = game.GetDataInGame().gold;
    const int writes = whole.store.transactions;
    // A change of 0 causes no write and, by the count at the end of the test, no sound, even with
    // the flag set.
    game.UpdateGold(0, true);
    EXPECT_EQ(whole.store.transactions, writes);
    game.UpdateGold(-40, false);
    EXPECT_EQ(game.GetDataInGame().gold, gold - 40);
    EXPECT_EQ(game.goldText->text, std::to_string(gold - 40));
    EXPECT_EQ(FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold, gold - 40);
    // A spender that skipped CanBuy never shows a debt.
    game.UpdateGold(-gold, false);
    // 40 is already spent, so taking the full starting amount would leave -40. The balance stops
    // at 0 instead and the log gets a line.
    EXPECT_EQ(game.GetDataInGame().gold, 0);
    EXPECT_EQ(game.goldText->text, "0");
    EXPECT_TRUE(whole.log.Contains("would leave a debt"));
    EXPECT_EQ(whole.heard.Count("gold_earn"), 0);
}

TEST(Gold, TwoGrantsCloseTogetherFlySeparateIconsAndBothArriveInFull) {
    WholeGame whole{1};
    GameManager& game = *GameManager::Instance(whole.scene);
    const int before = game.GetDataInGame().gold;
    game.StartRoutine(game.ShowGoldReward(30, {0, 0, 0}, 3));
    // Short enough that the first three icons are still flying, so the second grant cannot take
    // them and needs three more.
    whole.Wait(0.1f);
    game.StartRoutine(game.ShowGoldReward(20, {0, 0, 0}, 3));
    EXPECT_EQ(FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold, before + 50);
    // Both grants are in the store while the label has not moved: saving happens at the grant,
    // counting up at the landings.
    EXPECT_EQ(Shown(game), before);
    whole.Wait(3);
    EXPECT_EQ(game.GetDataInGame().gold, before + 50);
    EXPECT_EQ(Shown(game), before + 50);
    // 3 + 3 icons, none shared between the two flights.
    EXPECT_EQ(AssetManager::Instance(whole.scene)->goldMoveEffects.size(), 6u);
    // Reused icons carry one landing handler each: a third grant adds its amount once.
    game.StartRoutine(game.ShowGoldReward(9, {0, 0, 0}, 3));
    whole.Wait(3);
    EXPECT_EQ(game.GetDataInGame().gold, before + 59);
}

TEST(Gold, ASpendWhileGrantedGoldFliesPaysFromTheWholeBalanceAndTheDisplayNeverDipsBelowZero) {
    struct Case {
        int spend;
        std::vector<int> shown;  // over a balance of 100 and 30 granted
    };
    // The label shows the balance less the gold still in the air, but at least 0. Spending 50
    // leaves 130 - 50 = 80, so it drops to 80 - 30 = 50 and climbs by 10 a landing. Spending 120
    // leaves 10: 10 - 30, 10 - 20 and 10 - 10 all show as 0, and only the last landing brings 10.
    for (const Case& c : {Case{50, {100, 50, 60, 70, 80}}, Case{120, {100, 0, 10}}}) {
        SCOPED_TRACE("spend " + std::to_string(c.spend));
        WholeGame whole{1};
        GameManager& game = *GameManager::Instance(whole.scene);
        // Brings the balance to exactly 100, whatever a new game starts with.
        game.UpdateGold(100 - game.GetDataInGame().gold, false);
        std::vector<int> shown{Shown(game)};
        game.StartRoutine(game.ShowGoldReward(30, {0, 0, 0}, 3));
        whole.Wait(0.1f);
        ASSERT_TRUE(game.CanBuy(c.spend));  // the pieces in the air are already the player's
        game.UpdateGold(-c.spend, false);
        EXPECT_EQ(FromJsonText<DataInGame>(whole.store.Get("DataInGame"))->gold, 130 - c.spend);
        for (int i = 0; i < 3 * 60; ++i) {
            // Looks before waiting, so the drop made by the spend is recorded before any landing
            // can change it.
            if (Shown(game) != shown.back()) shown.push_back(Shown(game));
            whole.Wait(1 / 60.f);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(game.GetDataInGame().gold, 130 - c.spend);
        EXPECT_FALSE(whole.log.Contains("would leave a debt"));
    }
}

TEST(Gold, NoGiftsConfiguredGivesNothingWithOneLine) {
    WholeGame whole{1};
    GameManager& game = *GameManager::Instance(whole.scene);
    game.dataGifts.clear();
    const DataInGame before = game.GetDataInGame();
    // With the list empty, the draw and the grant run one after the other, and together they may
    // log only one line.
    game.StartRoutine(game.EarnGift(game.RandomDataGift(), {0, 0, 0}, 0));
    whole.Wait(2);
    EXPECT_EQ(whole.log.Count("no gifts configured"), 1);
    EXPECT_EQ(game.GetDataInGame().gold, before.gold);
    EXPECT_EQ(game.GetDataInGame().boosterUndo, before.boosterUndo);
}

TEST(Gold, TextUtilities) {
    EXPECT_EQ(GameManager::ConvertNumber(7), "07");
    EXPECT_EQ(GameManager::ConvertNumber(0), "00");
    EXPECT_EQ(GameManager::ConvertNumber(10), "10");
    // The half channel is 0.5 * 255 = 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(GameManager::CreateTextColor("hint", Color{1, 0.5f, 0, 1}), "<color=#FF8000FF>hint</color>");
}

TEST(FlyingIcons, IdleIconsAreReusedInPoolOrderAndAFlightEndsOnItsTarget) {
    WholeGame whole{1};
    AssetManager& assets = *AssetManager::Instance(whole.scene);
    std::vector<ResourcesMoveEffect*> flying;
    for (int i = 0; i < 3; ++i) {
        // An icon in flight is not idle, so each call in this loop has to add a new one to the
        // pool.
        ResourcesMoveEffect* icon = assets.RegisterGoldMove();
        icon->gameObject()->SetPosition({0, 2, 0});
        icon->Move({1, 2, 0}, 0);
        flying.push_back(icon);
    }
    EXPECT_EQ(assets.goldMoveEffects, flying);
    EXPECT_NE(flying[0], flying[1]);
    whole.Wait(0.3f);
    // Start and target at one height: the path still bows up.
    EXPECT_GT(flying[0]->gameObject()->position().y, 2.f);
    whole.Wait(1);
    EXPECT_NEAR(flying[0]->gameObject()->position().x, 1.f, 1e-5f);
    EXPECT_NEAR(flying[0]->gameObject()->position().y, 2.f, 1e-5f);
    // The icon switches itself off on landing, which is what makes it free for the next request.
    EXPECT_FALSE(flying[0]->gameObject()->activeSelf());
    EXPECT_EQ(assets.RegisterGoldMove(), flying[0]);
    // The second call gets the next icon although the first was never sent off: registering alone
    // takes an icon out of the idle ones.
    EXPECT_EQ(assets.RegisterGoldMove(), flying[1]);
    EXPECT_EQ(assets.goldMoveEffects.size(), 3u);
    EXPECT_TRUE(assets.boosterMoveEffects.empty());
}

}  // namespace
}  // namespace tritile::test
