// The result popup in the whole game: the ways on from a finished level, whatever the player presses when.
#include <gtest/gtest.h>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "game/GameManager.h"
#include "popups/ResultPopup.h"
#include "runtime/platform/Json.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

Popup& Result(WholeGame& game) {
    return *PopupManager::Instance(game.scene)->GetPopupById("result");
}

// The bot plays the first level to its end; the result popup has just begun its entrance.
void WinTheFirstLevel(WholeGame& game) {
    ASSERT_TRUE(game.PlayUntil([&] { return Result(game).isShowing; }, 180));
    ASSERT_TRUE(Result(game).isPlayingAnimation);
}

std::string CurrentScreen(WholeGame& game) {
    return ScreenManager::Instance(game.scene)->CurrentScreenId();
}

}  // namespace

// Next (Retry after a loss) and Home are the only ways on: the back key leaves the popup, its id and its
// buttons where they are.
TEST(ResultPopupFlow, TheBackKeyDoesNotStrandThePlayerOnAnEmptyBoard) {
    WholeGame game(5);
    WinTheFirstLevel(game);
    game.Wait(2);
    game.BackKey();
    game.Wait(1);
    EXPECT_TRUE(Result(game).gameObject()->activeSelf());
    EXPECT_EQ(PopupManager::Instance(game.scene)->PopupOpen, std::vector<std::string>{"result"});
    EXPECT_TRUE(game.TapButton("Next"));
    game.Wait(1);
    EXPECT_FALSE(Result(game).gameObject()->activeSelf());
    EXPECT_EQ(CurrentScreen(game), "game");
}

// The interstitial card that opens over the result takes the back key and closes itself; the popup stays.
TEST(ResultPopupFlow, TheBackKeyClosesTheAdvertOverThePopupAndOnlyThat) {
    WholeGame game(5, {}, /*simulatedAds=*/true);
    auto* ads = game.scene.FindComponent<SimulatedAdProvider>();
    ads->interstitialsHeldBack = 0;  // a player meets it from the third result on
    WinTheFirstLevel(game);
    ASSERT_TRUE(ads->interstitialVisible());
    game.Wait(1);
    game.BackKey();
    EXPECT_FALSE(ads->interstitialVisible());
    EXPECT_TRUE(Result(game).isShowing);
    game.BackKey();
    game.Wait(1);
    EXPECT_TRUE(Result(game).gameObject()->activeSelf());
    EXPECT_EQ(PopupManager::Instance(game.scene)->PopupOpen, std::vector<std::string>{"result"});
}

// A button tapped while the popup still zooms in takes effect and the popup goes: it never stays on screen
// over the next level, off the open list.
TEST(ResultPopupFlow, AButtonTappedDuringTheEntranceClosesThePopup) {
    for (const char* button : {"Next", "Home"}) {
        WholeGame game(5);
        WinTheFirstLevel(game);
        game.Wait(0.15f);  // half way: the panel has grown to about its size, the tap lands on the button
        ASSERT_TRUE(Result(game).isPlayingAnimation);
        ASSERT_TRUE(game.TapButton(button)) << button;
        game.Wait(1);
        EXPECT_FALSE(Result(game).isShowing) << button;
        EXPECT_FALSE(Result(game).gameObject()->activeSelf()) << button;
        EXPECT_FALSE(PopupManager::Instance(game.scene)->IsPopupOpen()) << button;
        EXPECT_EQ(CurrentScreen(game), std::string(button) == "Next" ? "game" : "menu") << button;
    }
}

// After a loss Retry deals the same level again, in its own mode, on a fresh clock; the record stays as the
// loss left it (a loss earns and spends nothing) and no stats are written for the level.
TEST(ResultPopupFlow, RetryAfterALossDealsTheSameLevelAgain) {
    for (const GameMode mode : {GameMode::NORMAL, GameMode::DAILY}) {
        SCOPED_TRACE(mode == GameMode::NORMAL ? "campaign level 2" : "daily challenge 1");
        WholeGame game(0, {}, false, {{"DataInGame", R"({"lastLevel":1,"tutorial":false})"}});
        // A level named at the start, as the program does it: a daily bonus due waits for the next start.
        GameManager::Instance(game.scene)->offerDailyBonus = false;
        if (mode == GameMode::NORMAL)
            game.session->campaignLevel = 2;
        else
            game.session->dailyLevel = 1;
        GameManager& hub = *GameManager::Instance(game.scene);
        PlayingManager& playing = *PlayingManager::Instance(game.scene);
        game.Wait(0.1f);
        const LevelData* level = &hub.GetCurrentLevelData();
        ASSERT_TRUE(game.PlayUntil([&] { return !hub.IsPlayingAnimation; }, 10));
        const std::size_t dealt = playing.tilesOnLevel.size();
        const DataInGame before = hub.GetDataInGame();
        const std::string stored = game.store.Get("DataInGame");

        game.bot.playToLose = true;  // no video ready: the bot declines the second chance
        ASSERT_TRUE(game.PlayUntil([&] { return Result(game).isShowing && hub.IsGameOver; }, 120));
        game.Wait(1.5f);
        EXPECT_FALSE(game.TapButton("Next"));
        EXPECT_GT(hub.timeLevel, 0) << "the lost level's clock";
        ASSERT_TRUE(game.TapButton("Retry"));
        EXPECT_EQ(&hub.GetCurrentLevelData(), level);
        EXPECT_EQ(hub.GetGameMode(), mode);
        EXPECT_EQ(hub.timeLevel, 0);
        EXPECT_TRUE(playing.tilesSelected.empty());
        game.Wait(1);
        EXPECT_FALSE(Result(game).gameObject()->activeSelf());
        EXPECT_FALSE(PopupManager::Instance(game.scene)->IsPopupOpen());
        EXPECT_EQ(CurrentScreen(game), "game");
        EXPECT_EQ(playing.tilesOnLevel.size(), dealt);

        game.Wait(5);  // the board has come in and the clock runs from nothing
        EXPECT_FALSE(hub.IsPlayingAnimation);
        EXPECT_GT(hub.timeLevel, 0);
        EXPECT_LT(hub.timeLevel, 6) << "counted from the Retry";
        EXPECT_EQ(hub.GetDataInGame(), before);
        EXPECT_EQ(game.store.Get("DataInGame"), stored) << "a loss and a Retry write no record";
        EXPECT_FALSE(game.store.Has(level->StatsEntry().first));
    }
}
