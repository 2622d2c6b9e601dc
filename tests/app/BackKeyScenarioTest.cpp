// The back key on the shipped layout pressed as an impatient player presses it: again before what the last
// press started has played out.
#include <gtest/gtest.h>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/GameManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

struct BackKey : ::testing::Test {
    WholeGame whole{0};
    GameManager& game = *GameManager::Instance(whole.scene);
    PlayingManager& playing = *PlayingManager::Instance(whole.scene);
    PopupManager& popups = *PopupManager::Instance(whole.scene);

    BackKey() { EXPECT_TRUE(whole.CloseDailyBonus()); }

    // Campaign level 4, past the guided first level and the boosters' introductions.
    void Play() { whole.PlayCampaignLevel(3); }
    std::string TopPopup() const { return popups.IsPopupOpen() ? popups.LastPopupOpen() : ""; }
};

// Pressed again while the settings fade out, the back key opens them again: they stay on display as long
// as the game counts them open, and so never leave a board that takes no tap under nothing.
TEST_F(BackKey, PressedAgainWhileTheSettingsLeaveOpensThemWhole) {
    Play();
    Popup& setting = *popups.GetPopupById("setting");
    whole.BackKey();
    whole.Wait(1);
    ASSERT_EQ(TopPopup(), "setting");
    whole.BackKey();
    whole.Wait(0.1f);
    ASSERT_EQ(TopPopup(), "");
    whole.BackKey();
    whole.Wait(1);
    EXPECT_EQ(TopPopup(), "setting");
    EXPECT_TRUE(setting.isShowing);
    EXPECT_TRUE(setting.gameObject()->activeSelf()) << "listed open but gone from the screen";
    whole.BackKey();
    whole.Wait(1);
    EXPECT_EQ(TopPopup(), "");
    TileObj* tile = AutoPlayer::Choose(whole.scene);
    ASSERT_NE(tile, nullptr);
    whole.Tap(whole.scene.mainCamera()->WorldToScreenPoint(tile->gameObject()->position()));
    whole.Wait(0.5f);
    EXPECT_EQ(playing.tilesSelected.size(), 1u) << "the board takes taps again";
}

// On the level select and the themes, both with the gold display, the back key first closes the free-gold
// offer that display opened, as it does over the menu and the calendar; the next press leaves for the menu.
TEST_F(BackKey, ClosesThePopupOverTheLevelSelectAndTheThemesBeforeLeavingThem) {
    ScreenManager& screens = *ScreenManager::Instance(whole.scene);
    for (const char* button : {"Levels", "Themes"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(whole.TapButton(button));
        whole.Wait(1);
        const std::string screen = screens.CurrentScreenId();
        ASSERT_NE(screen, "menu");
        ASSERT_TRUE(whole.TapButton("Gold"));
        whole.Wait(1);
        ASSERT_TRUE(popups.IsPopupOpen());
        whole.BackKey();
        whole.Wait(1);
        EXPECT_FALSE(popups.IsPopupOpen());
        EXPECT_EQ(screens.CurrentScreenId(), screen);
        whole.BackKey();
        whole.Wait(1);
        EXPECT_EQ(screens.CurrentScreenId(), "menu");
    }
}

// The pause button or the gold display pressed in the moment between the last match and the result: the
// result takes the place of what they opened, and once it is left by Next nothing stays on display over the
// next level.
TEST_F(BackKey, NothingOpenedAfterTheLastMatchOutlivesTheResult) {
    for (const char* button : {"Pause", "Gold"}) {
        SCOPED_TRACE(button);
        Play();
        ASSERT_TRUE(whole.PlayUntil([&] { return playing.tilesOnLevel.empty(); }, 120));
        if (whole.scene.input().pointerHeld()) {
            whole.scene.input().BeginFrame();
            whole.scene.input().PointerUp(whole.scene.input().pointerPosition());
            whole.scene.Step(1 / 60.f);
        }
        ASSERT_TRUE(whole.TapButton(button));
        ASSERT_TRUE(whole.PlayUntil([&] { return TopPopup() == "result"; }, 5));
        whole.Wait(4);
        ASSERT_TRUE(whole.TapButton("Next"));
        whole.Wait(6);
        EXPECT_EQ(TopPopup(), "");
        for (const char* id : {"setting", "freegold"})
            EXPECT_FALSE(popups.GetPopupById(id)->isShowing) << id << " still on display, listed or not";
        ScreenManager::Instance(whole.scene)->Show("menu");
        whole.Wait(1);
    }
}

}  // namespace
}  // namespace tritile::test
