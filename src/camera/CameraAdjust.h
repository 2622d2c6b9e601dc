#pragma once
// Fits the board camera to each level. At a level's start the view is reset to a half height of 10 at the
// origin; once the tiles are in place it zooms in, 0.1 a step, the board re-centred at each step, until a
// sensor on an edge of the view touches a marker placed one tile beyond the board (or, for the sensors so
// set, an end of the tray). Replaying the level in the same mode keeps the fit. During play the camera glides
// to the tiles left without zooming; after a change of screen size it re-centres at once and, once the
// layout has settled, fits again from scratch.
//
// The steps of a fit run in a burst in the update of the frame that asks for it, each one checked by the
// physics' trigger contacts, so the first frame that shows the board shows it fitted.
//
// The tray holders are children of the camera's object and the camera places them on the tray's line of the
// screen (above the boosters in portrait, in the side column in landscape), so the tray keeps its place on
// screen while the camera glides.
#include <vector>

#include "board/BoardCamera.h"
#include "board/GridBound.h"
#include "camera/CameraAdjustData.h"
#include "common/GameMode.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class AdjustActionRectTransformChanged;
class Camera;
class Canvas;
class CameraSizeCollider;
class DeviceScreenChanged;
class GameManager;
class GameObject;

class CameraAdjust : public SingletonComponent<CameraAdjust>, public BoardCamera {
  public:
    // Where the tray's lower edge sits: a point of the safe area (fractions, y from its bottom) moved by
    // canvas units.
    struct TrayPlace {
        Vec2 anchor{0.5f, 0};
        Vec2 offset{};
    };

    std::vector<CameraAdjustData> adjustDatas;
    std::vector<Ref<GameObject>> bonuds;  // 0-3: the board's corners; 4, 5: the tray's ends
    float orthographicSizeDown = 0.1f;
    Ref<GameObject> placeBlockLevelNormal;
    Ref<GameObject> pointPlaceBlockNormalLeft, pointPlaceBlockNormalRight;
    Ref<GameObject> placeBlockDaily;
    Ref<GameObject> pointPlaceBlockDailyLeft, pointPlaceBlockDailyRight;
    Ref<AdjustActionRectTransformChanged> adjustActionRectTransformChanged;
    GridBound gridBound;
    Ref<Camera> camera;
    float cameraCenterY = 1;
    Vec3 center{};
    float durationMoveCamera = 2;
    float orthographicSize = 10;
    int currentLevelID = -1;
    GameMode currentGameMode = GameMode::NORMAL;
    bool changeCamera = false;
    Ref<GameObject> pointPlaceBlockLeft, pointPlaceBlockRight;
    bool isUpdate = false;

    // Layout values beyond those above.
    Ref<Canvas> canvas;  // the interface whose scale sets the canvas units
    TrayPlace trayPortrait, trayLandscape;
    float trayHeight = 0.96f;   // world units
    int stepsPerFrame = 400;    // zoom steps a frame may run
    float smallestSize = 0.5f;  // the zoom ends here whatever it touches
    static constexpr float kStartSize = 10;
    // The settled-width refit is installed at the first step, once the watcher's call for the first layout
    // has passed: a screen changed in the first seconds is fitted again too.
    static constexpr float kSettleDelay = 0;

    void StartLevel();
    void UpdateCameraCenterPoint(const GridBound& bound, float duration, bool setCameraSize) override;
    void SetCameraCenter();
    void SetBoundsPosition();
    void FinishFitCameraSize();

    // The view-edge sensors under the camera's object.
    std::vector<CameraSizeCollider*> Sensors() const;
    bool Landscape() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    float CanvasScale() const;
    // The centre of the board's band of the view (between the innermost sensors) less the view's centre.
    Vec2 BandOffset() const;
    void PlaceTrayHolders();
    void FollowSensors();
    void ShowSensors(bool shown);
    void ZoomStep();
    void RunZoom();
    bool LevelHasTiles() const;
    void SnapTrayTiles() const;

    Ref<GameManager> game_;
    Ref<DeviceScreenChanged> watcher_;
    int levelSubscription_ = 0, screenSubscription_ = 0;
    bool zoomDue_ = false;  // a fit starts with the next update
};

}  // namespace tritile
