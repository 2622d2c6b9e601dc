/*
 * Drives the result popup and its gift box through wins, losses, daily results and rewarded
 * videos, and checks what is on screen at exact frames. Each test builds its own ResultFixture,
 * opens the popup with ShowResult and moves time with At, which counts from the latest showing and
 * never runs backwards. The clips and sounds recorded since that showing are then compared with
 * frame numbers at 60 a second, so 1 s is frame 60. Checks made right after a call, with no frame
 * in between, pin down what that call does by itself.
 */
#include <gtest/gtest.h>

#include "ResultFixture.h"

using namespace tritile;
using namespace tritile::test;

namespace {

using Sounds = std::vector<std::pair<std::string, std::int64_t>>;

}  // namespace

TEST(ResultPopup, LossShowsGameOverWithHomeOnlyAndEndsAfterTheDarkSlots) {
    ResultFixture f;
    f.ShowResult(false, 3);  // a three-star win first, so the loss has something to reset
    f.At(5);
    f.popup->Hide(false);
    f.At(5.5f);

    // This restarts the clock and clears the recorded clips and sounds, so the times below count
    // from the loss and not from the win.
    f.ShowResult(true, 0);
    EXPECT_FALSE(f.popup->eff_win->gameObject()->activeSelf());
    EXPECT_EQ(f.popup->titleText->text, "Game Over");
    EXPECT_FALSE(f.next->activeSelf());
    EXPECT_TRUE(f.HomeShown());
    EXPECT_FALSE(f.video->activeSelf());
    EXPECT_FALSE(f.popup->isEarnReward);
    EXPECT_EQ(f.StarsShown(), 0);
    f.At(1 / 60.f);  // before 0.02 s the slots are as the last showing left them
    EXPECT_EQ(f.DarkSlots(), (std::vector<bool>{false, false, false}));
    // The pending routine is the one that darkens the slots: 0.02 s falls between frame 1 (0.017
    // s) and frame 2 (0.033 s), and nothing is left running after it.
    EXPECT_EQ(f.popup->RoutineCount(), 1);
    f.At(2 / 60.f);
    EXPECT_EQ(f.DarkSlots(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(f.popup->RoutineCount(), 0);
    f.At(5);
    EXPECT_EQ(f.StarsShown(), 0);
    EXPECT_TRUE(f.Heard().empty());
}

TEST(ResultPopup, TwoStarCampaignWinLandsTwoStarsAndOffersNoGift) {
    ResultFixture f;
    // Level ids count from 0 while the title counts from 1, so id 11 reads "Level 12".
    f.ShowResult(false, 2, GameMode::NORMAL, 11);
    EXPECT_TRUE(f.popup->eff_win->gameObject()->activeSelf());
    EXPECT_EQ(f.popup->titleText->text, "Level 12 COMPLETED!");
    EXPECT_TRUE(f.next->activeSelf());
    EXPECT_TRUE(f.HomeShown());

    f.At(59 / 60.f);
    EXPECT_EQ(f.StarsShown(), 0);
    f.At(5);
    EXPECT_EQ(f.FrameOf("star 0"), 60);
    EXPECT_EQ(f.FrameOf("star 1"), 90);
    // FrameOf gives -1 for a clip that never started, here the third star's, whose slot stays
    // dark.
    EXPECT_EQ(f.FrameOf("star 2"), -1);
    EXPECT_EQ(f.Heard(), (Sounds{{"star_1", 60}, {"star_2", 90}}));
    EXPECT_EQ(f.StarsShown(), 2);
    EXPECT_EQ(f.DarkSlots(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(f.FrameOf(BoxGift::kBoxScale), -1);
    EXPECT_EQ(f.FrameOf(BoxGift::kGiftBox), -1);
    EXPECT_FALSE(f.video->activeSelf());
    EXPECT_FALSE(f.popup->isEarnReward);
}

// Stars land 0.5 s apart from 1 s on, fly into the box 0.4 s apart, the video button follows the last star
// 0.1 s after it is hidden and the box invites a tap 0.4 s after that.
TEST(ResultPopup, ThreeStarWinGathersTheStarsIntoTheGiftBox) {
    ResultFixture f;
    f.ShowResult(false, 3);
    // Frame 149, the last one before the first star leaves at 2.5 s (frame 150).
    f.At(2.5f - 1 / 60.f);
    EXPECT_EQ(f.Heard(), (Sounds{{"star_1", 60}, {"star_2", 90}, {"star_3", 120}}));
    EXPECT_FALSE(f.scene.tweener().IsTweening(*f.popup->stars[0]->gameObject()));

    const Vec3 boxAt = f.box->gameObject()->position();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        GameObject* star = f.popup->stars[static_cast<std::size_t>(i)]->gameObject();
        // The stars leave at 2.5, 2.9 and 3.3 s, frames 150, 174 and 198. Each one is hidden 0.4 s
        // after leaving, so the frame that hides one star also finds the next in flight.
        const float leaves = 2.5f + 0.4f * static_cast<float>(i);
        f.At(leaves);
        EXPECT_TRUE(f.scene.tweener().IsTweening(*star));
        f.At(leaves + 0.3f);
        EXPECT_EQ(star->position(), boxAt);
        EXPECT_NE(f.FrameOf(BoxGift::kBoxScale, i), -1);
        EXPECT_TRUE(star->activeSelf());
        f.At(leaves + 0.4f);
        EXPECT_FALSE(star->activeSelf());
    }
    // Each landing pulses the box as its flight of 0.2 s ends.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.FrameOf(BoxGift::kBoxScale, i), 162 + 24 * i, 1);

    f.At(3.8f - 1 / 60.f);
    EXPECT_FALSE(f.video->activeSelf());
    EXPECT_FALSE(f.popup->isEarnReward);
    f.At(3.8f);
    EXPECT_TRUE(f.video->activeSelf());
    EXPECT_TRUE(f.popup->isEarnReward);
    f.At(5);
    // The last star is hidden at 3.7 s, the button appears at 3.8 s and the box invites at 4.2 s,
    // which is frame 252.
    EXPECT_EQ(f.FrameOf(BoxGift::kGiftBox), 252);
    EXPECT_EQ(f.popup->RoutineCount(), 0);
}

TEST(ResultPopup, DailyWinIsCompletedWithoutANumberAndNextLeadsToTheCalendar) {
    ResultFixture f;
    f.ShowResult(false, 3, GameMode::DAILY, 11);
    EXPECT_EQ(f.popup->titleText->text, "COMPLETED!");
    EXPECT_TRUE(f.next->activeSelf());
    EXPECT_TRUE(f.HomeHidden());
    // Half a second is before the first star lands at 1 s, so Next has to work while the sequence
    // is still running.
    f.At(0.5f);
    f.popup->OnEventNextLevel();
    EXPECT_EQ(f.screens->CurrentScreenId(), "calendar");
    EXPECT_FALSE(f.popups->IsPopupOpen());
    f.At(1);
    EXPECT_FALSE(f.popup->gameObject()->activeSelf());
}

TEST(ResultPopup, NextAfterACampaignWinStartsTheFurthestLevel) {
    ResultFixture f;
    // Set by hand, since ShowResult only fills in the level just played and leaves the progress
    // alone.
    f.game->dataInGame.lastLevel = 5;
    f.ShowResult(false, 2, GameMode::NORMAL, 4);
    f.At(0.5f);
    f.popup->OnEventNextLevel();
    EXPECT_EQ(f.game->currentLevelData->id, 5);
    EXPECT_EQ(f.screens->CurrentScreenId(), "game");
    f.At(1);
    EXPECT_FALSE(f.popup->gameObject()->activeSelf());
}

TEST(ResultPopup, HomeLeadsToTheMenuInTheCampaignAndToTheCalendarInTheDailyChallenge) {
    for (const GameMode mode : {GameMode::NORMAL, GameMode::DAILY}) {
        // A fresh fixture for each mode starts on the "game" screen again, so reaching the menu or
        // calendar is a real change.
        ResultFixture f;
        f.ShowResult(true, 0, mode);
        f.At(0.5f);
        f.popup->OnEventHome();
        EXPECT_EQ(f.screens->CurrentScreenId(), mode == GameMode::NORMAL ? "menu" : "calendar");
        f.At(1);
        EXPECT_FALSE(f.popup->gameObject()->activeSelf());
    }
}

TEST(ResultPopup, EveryShowingAsksForAnInterstitialAndEndsTheTutorial) {
    ResultFixture f;
    f.game->dataInGame.tutorial = true;
    f.ShowResult(false, 1);
    EXPECT_FALSE(f.game->dataInGame.tutorial);
    // No frame has run since the showing, so the flag is both cleared and written to the store
    // within the Show call.
    EXPECT_NE(f.store.Get("DataInGame").find(R"("tutorial":false)"), std::string::npos);  // saved at once
    f.At(0.5f);
    f.popup->Hide(false);
    EXPECT_FALSE(f.popup->eff_win->gameObject()->activeSelf());
    f.At(1);
    f.ShowResult(true, 0);
    EXPECT_EQ(f.ads.Count("ShowInterstitialAd"), 2);
}

// The gift can be earned once a showing, only after the video button appeared and only for a video watched
// to the end.
TEST(ResultPopup, GiftOpensOnceForAVideoWatchedToTheEnd) {
    ResultFixture f;
    f.ads.SetRewardedReady(true);
    f.ShowResult(false, 3);
    // The offer opens at 3.8 s, so a press at 3.5 s must not request a video.
    f.At(3.5f);
    f.popup->OnEventEarnReward();
    EXPECT_EQ(f.ads.Count("ShowRewardedAd"), 0);

    f.At(4.5f);
    f.popup->OnEventEarnReward();
    // An abandoned video leaves the offer standing, so the next press may request another.
    ASSERT_TRUE(f.ads.FinishRewarded(false));
    EXPECT_TRUE(f.popup->isEarnReward);
    EXPECT_TRUE(f.video->activeSelf());
    EXPECT_EQ(f.FrameOf(BoxGift::kOpenBox), -1);

    f.popup->OnEventEarnReward();
    ASSERT_TRUE(f.ads.FinishRewarded(true));
    EXPECT_NE(f.FrameOf(BoxGift::kOpenBox), -1);
    EXPECT_FALSE(f.popup->isEarnReward);
    EXPECT_FALSE(f.video->activeSelf());

    f.popup->OnEventEarnReward();
    // Two requests in all, the abandoned video and the finished one; the press after the gift adds
    // none.
    EXPECT_EQ(f.ads.Count("ShowRewardedAd"), 2);
}

// A video still running when the player moved on answers into the next level's result: it paid for the
// last box, not this one.
TEST(ResultPopup, AnAnswerThatComesAfterTheNextShowingGrantsNothing) {
    ResultFixture f;
    // With a single gift in the list the reward is certain, so the gold can be compared exactly.
    f.game->dataGifts = {{"Gold 10", 0, nullptr, 10}};
    f.ads.SetRewardedReady(true);
    const int gold = f.game->GetDataInGame().gold;
    f.ShowResult(false, 3);
    f.At(4.5f);
    f.popup->OnEventEarnReward();
    f.popup->Hide(false);
    f.At(6);
    f.ShowResult(false, 3);
    // This finishes the video requested in the first showing, while the second is already open.
    ASSERT_TRUE(f.ads.FinishRewarded(true));
    f.At(2);
    EXPECT_EQ(f.game->GetDataInGame().gold, gold);

    // The late answer must not use up the second showing's own offer, which still pays its 10 gold
    // once.
    f.At(4.5f);
    f.popup->OnEventEarnReward();
    ASSERT_TRUE(f.ads.FinishRewarded(true));
    f.At(6);
    EXPECT_EQ(f.game->GetDataInGame().gold, gold + 10);
}

TEST(ResultPopup, ShowingAgainPutsTheStarsBackInTheirSlotsAndTheBoxAtRest) {
    ResultFixture f;
    f.ShowResult(false, 3);
    // At 3.2 s the first star is hidden, the second has landed on the box and the third is still
    // in its slot, so the reset has to cope with all three states.
    f.At(3.2f);  // the first star has flown into the box
    f.lid->SetLocalRotation(25);
    f.lid->rect()->anchoredPosition = {30, 200};
    f.box->headObj->color = Color::Black();
    f.popup->Hide(false);
    f.At(4);

    // Everything below is checked without running a frame: the reset must be complete when Show
    // returns, or old positions would be visible.
    f.ShowResult(false, 3);
    for (const auto& star : f.popup->starsRect) EXPECT_EQ(star->rect()->anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(f.StarsShown(), 0);
    for (const auto& effect : f.popup->starsEffect) EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(f.FrameOf(BoxGift::kBoxNormal), 0);
    EXPECT_EQ(f.lid->localRotation(), 0);
    // The lid returns to the position of the Lid Origin object, which the fixture puts at (0, 80).
    EXPECT_EQ(f.lid->rect()->anchoredPosition, (Vec2{0, 80}));
    EXPECT_EQ(f.box->headObj->color, Color::White());
    EXPECT_FALSE(f.rewardPoint->activeSelf());
    EXPECT_FALSE(f.box->effReward->gameObject()->activeSelf());
}

TEST(BoxGift, OpeningBurstFliesFromTheRewardPoint) {
    ResultFixture f;
    f.ShowResult(false, 3);
    f.box->ActiveEffect();
    ParticleBurst* burst = f.box->effReward.get();
    EXPECT_TRUE(burst->gameObject()->activeSelf());
    // World positions are compared because the burst hangs under the panel and the reward point
    // under the box, so their local coordinates differ.
    EXPECT_EQ(burst->gameObject()->position(), f.rewardPoint->position());
    EXPECT_EQ(burst->aliveCount(), BoxGift::kRewardBurst);
    EXPECT_EQ(f.heard.Count("giftopen"), 1);
}

TEST(BoxGift, WithoutABurstStopAndOpeningSkipIt) {
    // Leaves effReward unset. Opening then skips the sound along with the burst, which is why no
    // "giftopen" is heard.
    ResultFixture f(false);
    f.ShowResult(false, 3);
    f.box->Stop();
    f.box->ActiveEffect();
    EXPECT_EQ(f.heard.Count("giftopen"), 0);
    EXPECT_EQ(f.box->GetRectT(), f.box->gameObject()->rect());
}
