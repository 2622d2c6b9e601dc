// The keyboard's shortcuts on the shipped layout: U, H and S for the boosters and the space bar for the pause
// button do what a tap on the button does, and nothing where the button is hidden or covered.
#include <gtest/gtest.h>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/GameManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

struct Shortcuts : ::testing::Test {
    WholeGame whole{0};
    GameManager& game = *GameManager::Instance(whole.scene);
    PlayingManager& playing = *PlayingManager::Instance(whole.scene);
    PopupManager& popups = *PopupManager::Instance(whole.scene);

    Shortcuts() { EXPECT_TRUE(whole.CloseDailyBonus()); }

    // Campaign level 4 with one of each booster, past the guided first level unless `guided`.
    void Play(bool guided = false) {
        DataInGame& record = game.GetDataInGame();
        record.tutorial = guided;
        record.tipsBoosterUndo = record.tipsBoosterHint = record.tipsBoosterShuffle = true;
        record.boosterUndo = record.boosterHint = record.boosterShuffle = 1;
        whole.Wait(0.1f);
        game.SetGameMode(GameMode::NORMAL);
        game.SetupGame(guided ? 0 : 3);
        ScreenManager::Instance(whole.scene)->Show("game");
        whole.Wait(6);
    }
    void PickOne() {
        TileObj* tile = AutoPlayer::Choose(whole.scene);
        ASSERT_NE(tile, nullptr);
        whole.Tap(whole.scene.mainCamera()->WorldToScreenPoint(tile->gameObject()->position()));
        whole.Wait(0.5f);
    }
    void Key(char key) {
        whole.scene.input().BeginFrame();
        whole.scene.input().KeyDown(key);
        whole.scene.Step(1 / 60.f);
        whole.Wait(0.5f);
    }
    std::string TopPopup() const { return popups.IsPopupOpen() ? popups.LastPopupOpen() : ""; }
    int Owned() const {
        const DataInGame& r = game.GetDataInGame();
        return r.boosterUndo + r.boosterHint + r.boosterShuffle;
    }
};

TEST_F(Shortcuts, PressTheBoosterAndPauseButtonsAsATapWould) {
    Play();
    PickOne();
    ASSERT_EQ(playing.tilesSelected.size(), 1u);
    Key('u');
    EXPECT_TRUE(playing.tilesSelected.empty());
    EXPECT_EQ(game.GetDataInGame().boosterUndo, 0);
    Key('h');
    EXPECT_EQ(game.GetDataInGame().boosterHint, 0);
    whole.Wait(3);
    Key('s');
    EXPECT_EQ(game.GetDataInGame().boosterShuffle, 0);
    whole.Wait(3);
    Key(' ');
    EXPECT_EQ(TopPopup(), "setting");
}

TEST_F(Shortcuts, DoNothingWhereTheirButtonIsHiddenOrCovered) {
    // The menu has no pause button and no boosters.
    whole.Wait(0.5f);
    for (const char key : {' ', 'u', 'h', 's'}) Key(key);
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(ScreenManager::Instance(whole.scene)->CurrentScreenId(), "menu");

    // The settings popup covers the board's buttons, its own pause button included.
    Play();
    PickOne();
    ASSERT_TRUE(whole.TapButton("Pause"));
    whole.Wait(0.5f);
    ASSERT_EQ(TopPopup(), "setting");
    for (const char key : {'u', 'h', 's', ' '}) Key(key);
    EXPECT_EQ(playing.tilesSelected.size(), 1u);
    EXPECT_EQ(Owned(), 3);
    EXPECT_EQ(popups.activePopups.size(), 1u);
}

TEST_F(Shortcuts, DoNothingInTheGuidedFirstLevelWhoseButtonsAreHidden) {
    Play(true);
    ASSERT_EQ(AutoPlayer::PressableButton(whole.scene, "Hint"), nullptr);
    for (const char key : {'u', 'h', 's'}) Key(key);
    EXPECT_EQ(Owned(), 3);
}

}  // namespace
}  // namespace tritile::test
