#pragma once
// Frames the level on screen until the board camera of its own exists: at each level start and whenever the
// screen changes size, the camera is zoomed and centred so that the whole board sits between the header and
// the tray, tiles no smaller than a fingertip where the board allows, and the tray of the level's mode waits
// above the banner.
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class Camera;
class Canvas;
class GameObject;
class GameManager;
class PlayingManager;

class BoardFraming : public MonoHandler {
  public:
    // Canvas units (1080 x 1920 design): what the header and the bottom (banner, boosters) keep for
    // themselves.
    float headerHeight = 285;
    float bottomReserve = 300;  // the banner and, under the tray, the boosters' row
    float margin = 28;
    float gap = 20;
    float largestTile = 150;  // canvas units; small boards stop growing here

    Ref<Camera> camera;
    Ref<Canvas> canvas;  // the interface whose scale sets the canvas units
    Ref<GameObject> trayNormal, trayDaily;
    float trayWidthNormal = 0, trayWidthDaily = 0, trayHeight = 0;  // world units

    void Frame();
    // The size of a tile on screen in canvas units, after the last framing.
    float TileSizeInCanvasUnits() const { return tileCanvasUnits_; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Ref<GameManager> game_;
    int subscription_ = 0;
    Vec2 framedScreen_{};
    float framedFactor_ = 0;
    Rect framedSafe_{};
    bool dealing_ = false;  // framing a level being dealt, whose tray comes out
    float tileCanvasUnits_ = 0;
};

}  // namespace tritile
