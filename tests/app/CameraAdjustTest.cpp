#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BoardOnScreen.h"
#include "WholeGame.h"
#include "board/TileObj.h"
#include "camera/CameraAdjust.h"
#include "camera/CameraSizeCollider.h"
#include "runtime/core/Physics2D.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Fitted {
    WholeGame game;
    CameraAdjust& adjust;
    GameManager& hub;
    explicit Fitted(int level)
        : game(1, level),
          adjust(*CameraAdjust::Instance(game.scene)),
          hub(*GameManager::Instance(game.scene)) {
        // The board has come in and takes taps.
        for (int i = 0; i < 600 && (i < 60 || hub.IsPlayingAnimation); ++i) game.Wait(1 / 60.f);
        // A booster's introduction may greet the level.
        for (int i = 0;
             i < 3 && PopupManager::Instance(game.scene)->IsPopupOpen() && game.TapButton("Got It"); ++i)
            game.Wait(0.5f);
    }
    Camera& camera() { return *game.scene.mainCamera(); }
    GameObject& holder(GameMode mode) {
        return *(mode == GameMode::NORMAL ? adjust.placeBlockLevelNormal : adjust.placeBlockDaily).get();
    }
};

// The first sensor of an edge in the screen's arrangement.
CameraSizeCollider* SensorAt(CameraAdjust& adjust, CameraSizeCollider::Edge edge, bool checksTray) {
    for (CameraSizeCollider* sensor : adjust.Sensors())
        if (sensor->edge == edge && sensor->checkBoundPlaceTile == checksTray &&
            sensor->FitsShape(adjust.Landscape()))
            return sensor;
    return nullptr;
}

Collider2D& Marker(CameraAdjust& adjust, int index) {
    return *adjust.bonuds[static_cast<std::size_t>(index)]->GetComponent<Collider2D>();
}

}  // namespace

// The zoom ends at the step at which the view's edge reaches a marker: a step less and no marker touches a
// sensor; the level's board is then whole between the header and the tray.
TEST(CameraAdjust, TheZoomEndsWhenASensorTouchesAMarker) {
    Fitted fit(190);
    EXPECT_FALSE(fit.adjust.isUpdate);
    EXPECT_TRUE(fit.game.log.Contains("Finish Update Camera"));
    const float size = fit.camera().orthographicSize;
    EXPECT_LT(size, CameraAdjust::kStartSize);
    // How far inside each sensor's edge the nearest marker lies, at a view size.
    auto deepest = [&](float at) {
        fit.adjust.orthographicSize = at, fit.camera().orthographicSize = at;
        fit.adjust.durationMoveCamera = 0;
        fit.adjust.SetCameraCenter();
        fit.adjust.SetBoundsPosition();
        bool touching = false;
        const Rect safe = fit.game.scene.safeArea();
        for (CameraSizeCollider* sensor : fit.adjust.Sensors()) {
            if (!sensor->FitsShape(fit.adjust.Landscape())) continue;
            sensor->FollowView(safe, fit.game.scene.screenSize(), 1);
            const Rect box = sensor->gameObject()->GetComponent<BoxCollider2D>()->WorldBounds();
            for (int i = 0; i < 6; ++i) {
                if (i >= 4 && !sensor->checkBoundPlaceTile) continue;
                if (box.Overlaps(Marker(fit.adjust, i).WorldBounds())) touching = true;
            }
        }
        return touching;
    };
    EXPECT_TRUE(deepest(size));
    EXPECT_FALSE(deepest(size + fit.adjust.orthographicSizeDown));
}

// A tray marker stops only the sensors that look out for the tray; a board marker stops any.
TEST(CameraAdjust, TrayMarkersStopOnlyTheSensorsSetForThem) {
    Fitted fit(190);
    using Edge = CameraSizeCollider::Edge;
    CameraSizeCollider* bottom = SensorAt(fit.adjust, Edge::Bottom, false);
    CameraSizeCollider* side = SensorAt(fit.adjust, Edge::Left, true);
    ASSERT_TRUE(bottom && side);
    fit.adjust.isUpdate = true;
    bottom->OnTriggerEnter2D(Marker(fit.adjust, 4));
    EXPECT_TRUE(fit.adjust.isUpdate) << "a sensor without the tray check goes on past the tray";
    side->OnTriggerEnter2D(Marker(fit.adjust, 4));
    EXPECT_FALSE(fit.adjust.isUpdate);
    fit.adjust.isUpdate = true;
    bottom->OnTriggerEnter2D(Marker(fit.adjust, 0));
    EXPECT_FALSE(fit.adjust.isUpdate);
}

// The same level again in the same mode keeps the camera as it is and shows the tray at once; the same
// number in the other mode is another level and is fitted anew.
TEST(CameraAdjust, ReplayKeepsTheFitAndAnotherModeRefits) {
    Fitted fit(30);
    const float size = fit.camera().orthographicSize;
    const Vec3 at = fit.camera().gameObject()->position();
    fit.hub.ReplayLevel();
    EXPECT_FALSE(fit.adjust.changeCamera);
    EXPECT_TRUE(fit.holder(GameMode::NORMAL).activeSelf());
    EXPECT_EQ(fit.camera().orthographicSize, size);
    EXPECT_EQ(fit.camera().gameObject()->position(), at);

    fit.hub.SetGameMode(GameMode::DAILY);
    fit.hub.SetupGame(fit.hub.GetCurrentLevelData().id);
    EXPECT_TRUE(fit.adjust.changeCamera);
    EXPECT_EQ(fit.camera().orthographicSize, CameraAdjust::kStartSize);
    EXPECT_FALSE(fit.holder(GameMode::NORMAL).activeSelf());
    EXPECT_FALSE(fit.holder(GameMode::DAILY).activeSelf());
    fit.game.Wait(1 / 60.f);  // the next frame shows the new fit
    EXPECT_LT(fit.camera().orthographicSize, CameraAdjust::kStartSize);
    EXPECT_TRUE(fit.holder(GameMode::DAILY).activeSelf());
    EXPECT_FALSE(fit.holder(GameMode::NORMAL).activeSelf());
}

// A fit that ends while another screen shows leaves both trays put away.
TEST(CameraAdjust, AFitEndingOffTheBoardScreenShowsNoTray) {
    Fitted fit(30);
    ScreenManager::Instance(fit.game.scene)->Show("menu");
    fit.game.Wait(0.5f);
    fit.adjust.FinishFitCameraSize();
    EXPECT_FALSE(fit.holder(GameMode::NORMAL).activeSelf());
    EXPECT_FALSE(fit.holder(GameMode::DAILY).activeSelf());
}

// Three seconds after the last pick the camera glides over a second to the middle of the tiles left, its
// size kept; the tray keeps its place on screen.
TEST(CameraAdjust, ThreeIdleSecondsAfterAPickTheCameraGlidesToTheTilesLeft) {
    Fitted fit(30);
    PlayingManager& playing = *PlayingManager::Instance(fit.game.scene);
    ASSERT_FALSE(playing.tilesCanClick.empty());
    // Three free tiles of one face whose match changes the extent of the board.
    auto middle = [&](const std::vector<TileObj*>& without) {
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (TileObj* tile : playing.tilesOnLevel) {
            if (std::find(without.begin(), without.end(), tile) != without.end()) continue;
            const Vec3 p = tile->GetOriginPosition();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y),
            maxY = std::max(maxY, p.y);
        }
        return Vec2{(minX + maxX) / 2, (minY + maxY) / 2};
    };
    std::vector<TileObj*> triple;
    for (TileObj* first : playing.tilesCanClick) {
        std::vector<TileObj*> same;
        for (TileObj* tile : playing.tilesCanClick)
            if (tile->GetID() == first->GetID() && same.size() < 3) same.push_back(tile);
        if (same.size() == 3 && !(middle(same) == middle({}))) {
            triple = same;
            break;
        }
    }
    ASSERT_EQ(triple.size(), 3u);
    const float size = fit.camera().orthographicSize;
    const Vec2 trayOnScreen = fit.camera().WorldToScreenPoint(fit.holder(GameMode::NORMAL).position());
    const Vec3 before = fit.camera().gameObject()->position();
    const std::size_t dealt = playing.tilesOnLevel.size();
    for (TileObj* tile : triple) {
        fit.game.Tap(fit.camera().WorldToScreenPoint(tile->gameObject()->position()));
        fit.game.Wait(0.4f);
        // The first pick opens the undo's introduction.
        if (PopupManager::Instance(fit.game.scene)->IsPopupOpen() && fit.game.TapButton("Got It"))
            fit.game.Wait(0.5f);
    }
    fit.game.Wait(2.3f);  // not yet three seconds after the last tap
    EXPECT_EQ(playing.tilesOnLevel.size(), dealt - 3) << "the three have left";
    EXPECT_EQ(fit.camera().gameObject()->position(), before);
    fit.game.Wait(0.5f);
    EXPECT_TRUE(fit.game.scene.tweener().IsTweening(*fit.camera().gameObject())) << "gliding";
    fit.game.Wait(1);  // a second's glide, begun at three seconds
    EXPECT_FALSE(fit.game.scene.tweener().IsTweening(*fit.camera().gameObject()));
    const Vec3 after = fit.camera().gameObject()->position();
    EXPECT_NE(after, before);
    EXPECT_NEAR(after.x, fit.adjust.center.x, 1e-4f);
    EXPECT_NEAR(after.y, fit.adjust.center.y, 1e-4f);
    EXPECT_FLOAT_EQ(fit.camera().orthographicSize, size);
    const Vec2 trayNow = fit.camera().WorldToScreenPoint(fit.holder(GameMode::NORMAL).position());
    EXPECT_NEAR(trayNow.x, trayOnScreen.x, 0.5f);
    EXPECT_NEAR(trayNow.y, trayOnScreen.y, 0.5f);
}

// A window shrunk to a single pixel long enough to be fitted there, then brought back: the level goes on and
// the camera stands as a level started on that screen would.
TEST(CameraAdjust, AOnePixelWindowAndBackKeepsTheLevelAndTheFit) {
    Fitted fit(190);
    const float size = fit.camera().orthographicSize;
    const Vec3 at = fit.camera().gameObject()->position();
    const std::size_t tiles = PlayingManager::Instance(fit.game.scene)->tilesOnLevel.size();
    fit.game.scene.SetScreenSize({1, 1});
    fit.game.Wait(0.5f);
    fit.game.scene.SetScreenSize({1080, 1920});
    fit.game.Wait(0.5f);
    EXPECT_FLOAT_EQ(fit.camera().orthographicSize, size);
    EXPECT_NEAR(fit.camera().gameObject()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(fit.camera().gameObject()->position().y, at.y, 1e-4f);
    EXPECT_EQ(PlayingManager::Instance(fit.game.scene)->tilesOnLevel.size(), tiles);
    EXPECT_EQ(ScreenManager::Instance(fit.game.scene)->CurrentScreenId(), "game");
    EXPECT_TRUE(fit.holder(GameMode::NORMAL).activeSelf());
}
