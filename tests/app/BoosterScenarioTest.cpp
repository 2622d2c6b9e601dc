// The booster buttons and the second chance on the shipped layout: locks, payment, the undo's introduction,
// and the rescue a rewarded video buys when the tray fills.
#include <gtest/gtest.h>

#include "GoldWatch.h"
#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

struct Boosters : ::testing::Test {
    WholeGame whole{0};
    GameManager& game = *GameManager::Instance(whole.scene);
    BoosterManager& boosters = *BoosterManager::Instance(whole.scene);
    PlayingManager& playing = *PlayingManager::Instance(whole.scene);

    Boosters() { EXPECT_TRUE(whole.CloseDailyBonus()); }

    // Campaign `level` (or a daily one) set up from the menu, once its board has come in.
    void Play(int level, GameMode mode = GameMode::NORMAL) {
        game.GetDataInGame().tutorial = false;  // past the guided first level, which hides the buttons
        whole.Wait(0.1f);
        game.SetGameMode(mode);
        game.SetupGame(level - 1);
        ScreenManager::Instance(whole.scene)->Show("game");
        whole.Wait(6);
    }
    void Unlocked(int undo, int gold) {
        DataInGame& record = game.GetDataInGame();
        record.tipsBoosterUndo = record.tipsBoosterHint = record.tipsBoosterShuffle = true;
        record.boosterUndo = undo;
        record.gold = gold;
    }
    void PickOne() {
        TileObj* tile = AutoPlayer::Choose(whole.scene);
        ASSERT_NE(tile, nullptr);
        whole.Tap(whole.scene.mainCamera()->WorldToScreenPoint(tile->gameObject()->position()));
        whole.Wait(0.5f);
    }
    DataInGame Stored() const { return *FromJsonText<DataInGame>(whole.store.Get("DataInGame")); }
    bool Open(const char* id) const {
        const PopupManager* popups = PopupManager::Instance(whole.scene);
        return popups->IsPopupOpen() && popups->LastPopupOpen() == id;
    }
    // Level 3 played to lose until the tray is full and the offer is on screen.
    void FillTheTray() {
        whole.ads.SetRewardedReady(true);
        whole.bot.playToLose = true;
        ASSERT_TRUE(whole.PlayUntil([&] { return Open("secondchance"); }, 60)) << "no second chance offered";
        whole.Wait(0.5f);
    }
    std::size_t Live() const {
        std::size_t n = 0;
        for (const TileObj* t : playing.tilesSelected) n += t && !t->IsPlayingAnimation;
        return n;
    }
};

TEST_F(Boosters, LockedUntilIntroducedInACampaignLevelButNeverInADailyOne) {
    for (const GameMode mode : {GameMode::NORMAL, GameMode::DAILY}) {
        Play(1, mode);
        for (const BoosterType type : {BoosterType::UNDO, BoosterType::HINT, BoosterType::SHUFFLE})
            EXPECT_EQ(boosters.IsLockShown(type), mode == GameMode::NORMAL) << static_cast<int>(type);
        EXPECT_TRUE(
            AutoPlayer::PressableButton(whole.scene, "Undo"));  // pressable, yet a locked one ignores it
    }
}

TEST_F(Boosters, AFailedUndoSpendsNothingAndASuccessfulOneSpendsOneAtOnce) {
    Unlocked(1, 100);
    Play(1);
    ASSERT_TRUE(whole.TapButton("Undo"));  // an empty tray
    EXPECT_EQ(game.GetDataInGame().boosterUndo, 1);
    EXPECT_EQ(game.GetDataInGame().gold, 100);
    PickOne();
    ASSERT_EQ(playing.tilesSelected.size(), 1u);
    ASSERT_TRUE(whole.TapButton("Undo"));
    EXPECT_TRUE(playing.tilesSelected.empty());
    EXPECT_EQ(Stored().boosterUndo, 0);  // written the moment it was spent
    EXPECT_EQ(Stored().gold, 100);
    EXPECT_EQ(boosters.hintInfors[0].buyText->text, "50");
    EXPECT_TRUE(boosters.hintInfors[0].buyBoosterObj->activeSelf());
    // None owned now: the next one is bought with gold.
    PickOne();
    ASSERT_TRUE(whole.TapButton("Undo"));
    EXPECT_TRUE(playing.tilesSelected.empty());
    EXPECT_EQ(Stored().gold, 50);
}

TEST_F(Boosters, NeitherOwnedNorAffordableOnlyPulsesTheGoldDisplay) {
    Unlocked(0, 10);
    Play(1);
    PickOne();
    const float before = game.goldContainer->localScale().x;
    ASSERT_TRUE(whole.TapButton("Undo"));
    whole.Wait(0.2f);
    EXPECT_GT(game.goldContainer->localScale().x, before);
    EXPECT_EQ(playing.tilesSelected.size(), 1u);
    EXPECT_EQ(game.GetDataInGame().gold, 10);
}

TEST_F(Boosters, TheUndoIsIntroducedOnTheFirstPickOfItsLevelAndTriedFromItsHighlight) {
    Play(game.LEVEL_SHOW_BOOSTER_UNDO);
    EXPECT_TRUE(boosters.IsLockShown(BoosterType::UNDO));
    PickOne();
    ASSERT_TRUE(Open(BoosterManager::kTutorialPopup));
    EXPECT_TRUE(Stored().tipsBoosterUndo);
    EXPECT_FALSE(boosters.IsLockShown(BoosterType::UNDO));
    EXPECT_TRUE(boosters.hintInfors[0].tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(boosters.hintInfors[1].tutorial->gameObject()->activeSelf());
    game.GetDataInGame().boosterUndo = 1;
    ASSERT_TRUE(whole.TapButton("Undo Try"));
    whole.Wait(0.5f);
    EXPECT_FALSE(Open(BoosterManager::kTutorialPopup));
    EXPECT_FALSE(boosters.hintInfors[0].tutorial->gameObject()->activeSelf());
    EXPECT_TRUE(playing.tilesSelected.empty());
    EXPECT_EQ(Stored().boosterUndo, 0);
}

TEST_F(Boosters, TwoIntroductionsDueTogetherComeOneAtATime) {
    Play(game.LEVEL_SHOW_BOOSTER_SHUFFLE);  // the hint's and the shuffle's both due
    ASSERT_TRUE(Open(BoosterManager::kTutorialPopup));
    EXPECT_TRUE(game.GetDataInGame().tipsBoosterHint);
    EXPECT_FALSE(game.GetDataInGame().tipsBoosterShuffle);
    EXPECT_TRUE(boosters.IsLockShown(BoosterType::SHUFFLE));
    EXPECT_TRUE(boosters.hintInfors[1].tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(boosters.hintInfors[2].tutorial->gameObject()->activeSelf());
}

TEST_F(Boosters, AWatchedVideoTakesThreeTilesBackAndDealsTheBoardAnew) {
    Unlocked(0, 0);
    Play(3);
    FillTheTray();
    ASSERT_EQ(Live(), 6u);
    ASSERT_TRUE(whole.TapButton("Play On"));
    ASSERT_TRUE(whole.ads.FinishRewarded(true));
    whole.Wait(4);
    EXPECT_EQ(Live(), 3u);
    EXPECT_FALSE(Open("secondchance"));
    EXPECT_FALSE(game.IsPlayingAnimation);
    EXPECT_TRUE(whole.lines.empty());  // no result recorded
    EXPECT_EQ(game.GetDataInGame().gold, 0);
}

TEST_F(Boosters, TheDeclineIsHeldBackAndRecordsTheLoss) {
    Unlocked(0, 0);
    Play(3);
    FillTheTray();
    whole.bot.playToLose = false;
    EXPECT_FALSE(AutoPlayer::PressableButton(whole.scene, "No Thanks"));
    whole.Wait(3.8f);
    ASSERT_TRUE(whole.TapButton("No Thanks"));
    whole.Wait(0.5f);
    EXPECT_TRUE(Open("result"));
    EXPECT_TRUE(game.IsGameOver);
}

TEST_F(Boosters, AVideoNeverAnsweredKeepsTheOfferAndALateAnswerGrantsNothing) {
    Unlocked(0, 0);
    Play(3);
    FillTheTray();
    // Never answered: the offer stays; declined, a late answer then grants nothing.
    ASSERT_TRUE(whole.TapButton("Play On"));
    whole.Wait(4);
    EXPECT_TRUE(Open("secondchance"));
    ASSERT_TRUE(whole.TapButton("No Thanks"));
    ASSERT_TRUE(whole.ads.FinishRewarded(true));
    whole.Wait(1);
    EXPECT_EQ(Live(), 6u);
    EXPECT_TRUE(game.IsGameOver);
}

TEST_F(Boosters, AVideoAnsweredTwiceRescuesOnce) {
    Unlocked(0, 0);
    Play(3);
    FillTheTray();
    TwiceAnsweringAds twice;
    twice.SetRewardedReady(true);
    whole.scene.Provide<AdProvider>(&twice);
    ASSERT_TRUE(whole.TapButton("Play On"));
    whole.Wait(4);
    whole.scene.Provide<AdProvider>(&whole.ads);
    EXPECT_EQ(Live(), 3u);  // not six tiles back
    EXPECT_FALSE(Open("secondchance"));
}

}  // namespace
}  // namespace tritile::test
