#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WholeGame.h"
#include "app/BoardFraming.h"
#include "board/PlayingManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/MenuScreen.h"

using namespace tritile;
using test::WholeGame;

TEST(BotScenario, TheBotWinsTheFirstLevelByTapsAndItsStatsAreStored) {
    WholeGame game(1);
    game.PlayFor(180);
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].rfind("level 1: won, 3 stars, ", 0), 0u) << game.lines[0];
    const std::string stats = game.store.Get("Level_1");
    EXPECT_EQ(stats.rfind("{\"star\":3,\"bestTime\":", 0), 0u) << stats;
    EXPECT_NE(stats.find(",\"isComplete\":true}"), std::string::npos) << stats;
    EXPECT_EQ(GameManager::Instance(game.scene)->GetDataInGame().lastLevel, 1);
}

TEST(BotScenario, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        WholeGame game(3);
        game.PlayFor(600);
        run = game.lines;
    }
    EXPECT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0], runs[1]);
}

// A tile must stay at least as large as a fingertip (about 9 mm: 120 design units on a phone) on the largest
// level, and the whole board must be on screen. A tablet's canvas unit is half as large again in millimetres,
// so 100 units there are still more than a fingertip.
TEST(BoardFraming, TheLargestLevelFitsWithFingerSizedTiles) {
    for (auto [screen, fingertip] : {std::pair{Vec2{1080, 1920}, 120.f}, std::pair{Vec2{1080, 2340}, 120.f},
                                     std::pair{Vec2{1536, 2048}, 100.f}}) {
        WholeGame game(1, 30);
        game.scene.SetScreenSize(screen);
        game.PlayFor(0.5f);
        const auto* framing = game.scene.FindComponent<BoardFraming>();
        ASSERT_NE(framing, nullptr);
        EXPECT_GE(framing->TileSizeInCanvasUnits(), fingertip) << screen.x << "x" << screen.y;
        const Camera* camera = game.scene.mainCamera();
        for (const GridPosition& place : PlayingManager::Instance(game.scene)->TPList) {
            const Vec2 at = camera->WorldToScreenPoint(place.position);
            EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)
                << screen.x << "x" << screen.y;
        }
    }
}

namespace {

// Taps a button as a player does: press, and a frame later release, over its middle.
void TapButton(WholeGame& game, const std::string& name) {
    Button* button = AutoPlayer::PressableButton(game.scene, name);
    ASSERT_NE(button, nullptr) << "no button " << name << " to press";
    const Vec2 at = Canvas::Of(*button->gameObject())->ScreenBounds(*button->gameObject()).Center();
    game.scene.input().BeginFrame();
    game.scene.input().PointerDown(at);
    game.scene.Step(1 / 60.f);
    game.scene.input().BeginFrame();
    game.scene.input().PointerUp(at);
    game.scene.Step(1 / 60.f);
}

}  // namespace

// From a fresh store: the menu, Play, a level won by taps, the result popup, Next, the second level, Home,
// quit; the record is found saved.
TEST(BotScenario, AFreshPlayerGoesFromTheMenuThroughTwoLevelsAndHome) {
    WholeGame game(2);
    game.PlayFor(0.05f);  // the first frames: the screen manager shows its home
    EXPECT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "menu");
    game.PlayFor(400);  // the bot presses Play, wins level 1, presses Next, wins level 2
    ASSERT_EQ(game.lines.size(), 2u);
    EXPECT_EQ(game.lines[1].rfind("level 2: won", 0), 0u) << game.lines[1];
    for (int i = 0; i < 300; ++i) game.scene.Step(1 / 60.f);  // the result popup settles
    EXPECT_EQ(PopupManager::Instance(game.scene)->LastPopupOpen(), "result");
    TapButton(game, "Home");
    for (int i = 0; i < 60; ++i) game.scene.Step(1 / 60.f);
    EXPECT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "menu");
    game.app.RaiseQuit();
    const auto saved = FromJsonText<DataInGame>(game.store.Get("DataInGame"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lastLevel, 2);
    EXPECT_FALSE(game.store.Get("Level_1").empty());
    EXPECT_FALSE(game.store.Get("Level_2").empty());
}

// A level the layout checks refuse (here one whose tiles overlap, which the catalogue would have left out)
// is never dealt: the player is taken back to the menu, and the log names the level and the fault.
TEST(BotScenario, ARefusedLevelTakesThePlayerBackWhereTheyCameFrom) {
    LogCapture log;
    WholeGame game(1);
    game.scene.log().SetSink(log.AsSink());
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.scene.Step(1 / 60.f);
    };
    step(1.5f);
    ScreenManager* screens = ScreenManager::Instance(game.scene);
    ASSERT_EQ(screens->CurrentScreenId(), "menu");
    std::string& text = DataGameContainer::Instance(game.scene)->levelsNormalData[0]->data.text;
    std::size_t layer = 0;
    for (int n = 0; n < 4; ++n) layer = text.find('\n', layer) + 1;
    text[text.find('1', layer) + 17] = '1';  // a tile right under the first one, overlapping it

    game.scene.FindComponent<MenuScreen>()->OnEventPlay();
    step(1);
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
    EXPECT_FALSE(GameManager::Instance(game.scene)->IsPlayingAnimation);
    EXPECT_TRUE(PlayingManager::Instance(game.scene)->tilesOnLevel.empty());
    EXPECT_EQ(log.Count("level 1 is not played: "), 1);
    EXPECT_TRUE(log.Contains("overlap"));
}
