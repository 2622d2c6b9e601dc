#include <gtest/gtest.h>

#include <vector>

#include "BoardOnScreen.h"
#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "runtime/ui/Canvas.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// The pieces on the board, place by place: a level in progress keeps all of them through a resize.
std::vector<const TileObj*> Pieces(Scene& scene) {
    std::vector<const TileObj*> pieces;
    for (const GridPosition& place : PlayingManager::Instance(scene)->TPList) pieces.push_back(place.TileObj);
    return pieces;
}

bool WholeBoardOnScreen(Scene& scene) {
    const Vec2 screen = scene.screenSize();
    for (const GridPosition& place : PlayingManager::Instance(scene)->TPList) {
        const Vec2 at = scene.mainCamera()->WorldToScreenPoint(place.position);
        if (!(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)) return false;
    }
    return true;
}

}  // namespace

// The window is dragged while the largest level is on: shrunk to a single pixel, turned landscape and
// brought back to a tall phone. The level goes on where it was, every screen follows the new shape (the
// interface follows the height of a landscape window) and the board is framed again with fingertip tiles.
TEST(LiveResize, AWindowResizedDuringALevelKeepsItAndReframes) {
    WholeGame game(1, 190);  // the largest campaign level
    game.Wait(1);
    ASSERT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "game");
    const std::vector<const TileObj*> before = Pieces(game.scene);
    ASSERT_FALSE(before.empty());
    const std::string level = GameManager::Instance(game.scene)->GetCurrentLevelData().levelName;
    const Canvas* canvas = Canvas::Of(*game.scene.FindObject("Screens"))->rootCanvas();
    ASSERT_TRUE(canvas);

    for (const Vec2 size : {Vec2{1, 1}, Vec2{1080, 1}, Vec2{1920, 1080}}) {
        game.scene.SetScreenSize(size);
        game.Wait(0.2f);
    }
    EXPECT_FLOAT_EQ(canvas->gameObject()->RectSize().y, 1920);  // height-matched
    EXPECT_TRUE(WholeBoardOnScreen(game.scene));

    game.scene.SetScreenSize({1080, 2340});
    game.Wait(0.2f);
    // Where a game started on that screen stands.
    WholeGame fresh(1, 190);
    fresh.scene.SetScreenSize({1080, 2340});
    fresh.Wait(1);
    const Canvas* freshCanvas = Canvas::Of(*fresh.scene.FindObject("Screens"))->rootCanvas();
    EXPECT_EQ(canvas->gameObject()->RectSize(), freshCanvas->gameObject()->RectSize());
    EXPECT_FLOAT_EQ(TileCanvasUnits(game.scene), TileCanvasUnits(fresh.scene));
    EXPECT_GE(TileCanvasUnits(game.scene), 120.f);
    EXPECT_TRUE(WholeBoardOnScreen(game.scene));
    EXPECT_EQ(Pieces(game.scene), before);
    EXPECT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "game");
    EXPECT_EQ(GameManager::Instance(game.scene)->GetCurrentLevelData().levelName, level);
    EXPECT_FALSE(PopupManager::Instance(game.scene)->IsPopupOpen());
}
