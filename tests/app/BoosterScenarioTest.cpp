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

// The hint's introduction opens while the board still comes in; a player who tries it at once gets its
// picks, and the buttons stay out of reach until they are done, however the board's arrival falls.
TEST_F(Boosters, AHintTriedTheMomentItIsIntroducedPicksItsTriple) {
    game.GetDataInGame().tutorial = false;
    game.GetDataInGame().tipsBoosterUndo = true;
    game.GetDataInGame().boosterHint = 1;
    whole.Wait(0.1f);
    game.SetupGame(game.LEVEL_SHOW_BOOSTER_HINT - 1);
    ScreenManager::Instance(whole.scene)->Show("game");
    for (int i = 0; i < 600 && !Open(BoosterManager::kTutorialPopup); ++i) whole.Wait(1 / 60.f);
    ASSERT_TRUE(Open(BoosterManager::kTutorialPopup));
    const std::size_t dealt = playing.tilesOnLevel.size();
    ASSERT_TRUE(whole.TapButton("Hint Try"));
    const float picks = 3 * PlayingManager::kHintPickInterval + PlayingManager::kHintButtonsBack;
    for (int i = 0; i < static_cast<int>(picks * 60) - 2; ++i) {
        for (const char* name : {"Undo", "Hint", "Shuffle"})
            ASSERT_FALSE(AutoPlayer::PressableButton(whole.scene, name)) << name << " on frame " << i;
        whole.Wait(1 / 60.f);
    }
    whole.Wait(2);
    EXPECT_TRUE(AutoPlayer::PressableButton(whole.scene, "Hint"));
    EXPECT_EQ(Stored().boosterHint, 0);
    EXPECT_EQ(playing.tilesOnLevel.size(), dealt - 3) << "the hint's triple has left the board";
    EXPECT_EQ(Live(), 0u);
}

// The same for the shuffle: its pieces re-enter as if the level began again, and until they do no button
// is pressable and the board takes no tap, even though the level's own deal was still coming in.
TEST_F(Boosters, AShuffleTriedTheMomentItIsIntroducedHoldsEverythingUntilItsReEntry) {
    DataInGame& record = game.GetDataInGame();
    record.tutorial = false;
    record.tipsBoosterUndo = record.tipsBoosterHint = true;
    record.boosterShuffle = 1;
    whole.Wait(0.1f);
    game.SetupGame(game.LEVEL_SHOW_BOOSTER_SHUFFLE - 1);
    ScreenManager::Instance(whole.scene)->Show("game");
    for (int i = 0; i < 600 && !Open(BoosterManager::kTutorialPopup); ++i) whole.Wait(1 / 60.f);
    ASSERT_TRUE(Open(BoosterManager::kTutorialPopup));
    ASSERT_TRUE(whole.TapButton("Shuffle Try"));
    int back = -1;
    for (int i = 0; i < 300 && back < 0; ++i) {
        for (const char* name : {"Undo", "Hint", "Shuffle"})
            if (AutoPlayer::PressableButton(whole.scene, name)) back = i;
        if (back < 0) {
            ASSERT_TRUE(game.IsPlayingAnimation) << "taps count again on frame " << i;
            whole.Wait(1 / 60.f);
        }
    }
    EXPECT_GT(back, static_cast<int>(PlayingManager::kShuffleGlide * 60)) << "back before the re-entry";
    whole.Wait(2);
    EXPECT_EQ(Stored().boosterShuffle, 0);
    for (const TileObj* t : playing.tilesOnLevel)
        EXPECT_LT(Distance(t->gameObject()->position(), t->originPosition), 0.01f) << "a piece left out";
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

// Once the tray is full the level is decided: the offer (or, with no video, the loss) follows, and a booster
// pressed before it shows neither acts nor costs anything.
TEST_F(Boosters, NoneActsOnceTheTrayIsFull) {
    for (const bool videoReady : {true, false})
        for (const char* name : {"Undo", "Hint", "Shuffle"}) {
            SCOPED_TRACE(std::string(name) + (videoReady ? ", the offer" : ", the loss"));
            DataInGame& record = game.GetDataInGame();
            record.tipsBoosterUndo = record.tipsBoosterHint = record.tipsBoosterShuffle = true;
            record.boosterUndo = record.boosterHint = record.boosterShuffle = 1;
            Play(10);
            whole.ads.SetRewardedReady(videoReady);
            whole.bot.playToLose = true;
            ASSERT_TRUE(whole.PlayUntil(
                [&] { return Live() == static_cast<std::size_t>(playing.maxSlotCheck); }, 120));
            if (whole.scene.input().pointerHeld()) {
                whole.scene.input().BeginFrame();
                whole.scene.input().PointerUp(whole.scene.input().pointerPosition());
                whole.scene.Step(1 / 60.f);
            }
            whole.TapButton(name);
            whole.Wait(3);
            EXPECT_EQ(record.boosterUndo + record.boosterHint + record.boosterShuffle, 3);
            EXPECT_EQ(Live(), static_cast<std::size_t>(playing.maxSlotCheck));
            EXPECT_TRUE(Open(videoReady ? "secondchance" : "result"));
            PopupManager::Instance(whole.scene)->ClearPopup();
            ScreenManager::Instance(whole.scene)->Show("menu");
            whole.Wait(1);
        }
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
    EXPECT_TRUE(AutoPlayer::PressableButton(whole.scene, "Undo"))
        << "the buttons are back after the re-entry";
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
