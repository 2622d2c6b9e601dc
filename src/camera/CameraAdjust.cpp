/*
 * Runs the camera fit as a small state machine driven by level starts, screen changes and the
 * frame update. StartLevel resets the view and sets changeCamera; UpdateCameraCenterPoint, given
 * the board's bounds, then arms zoomDue_; the next Update turns that into isUpdate and RunZoom
 * steps the size down. FinishFitCameraSize clears changeCamera and shows the tray holder again.
 * The camera, holders, markers and sensors depend on one another's positions, so the order in
 * which a step moves them matters.
 */
#include "camera/CameraAdjust.h"

#include <algorithm>

#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "board/TilePieceTemplate.h"
#include "camera/CameraSizeCollider.h"
#include "display/CanvasScaleDisplay.h"
#include "display/DeviceScreenChanged.h"
#include "display/RatioResolution.h"
#include "game/GameManager.h"
#include "runtime/core/Camera.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "ui/SceneInterface.h"
#include "ui/ScreenManager.h"
#include "ui/Timer.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"

namespace tritile {

void CameraAdjust::Awake() {
    SingletonComponent<CameraAdjust>::Awake();
    ProvideInterface<BoardCamera>(*this);
}

void CameraAdjust::Start() {
    if (!camera) camera = gameObject()->GetComponent<Camera>();
    if (DeviceScreenChanged* watcher = DeviceScreenChanged::Find(scene())) {
        watcher_ = watcher;
        screenSubscription_ = watcher->OnScreenChangedStart.Subscribe([this] {
            PlaceTrayHolders();
            SnapTrayTiles();
            SetCameraCenter();
        });
    }
    if (GameManager* game = GameManager::Instance(scene())) {
        game_ = game;
        levelSubscription_ = game->StartLevel.Subscribe([this] { StartLevel(); });
    }
    ShowSensors(false);
    Timer::Schedule(*this, kSettleDelay, [this] {
        AdjustActionRectTransformChanged* settled = adjustActionRectTransformChanged.get();
        if (!settled) return;
        // The callback may run after this component is gone, so it holds a Ref and tests it
        // instead of capturing `this`. Setting the level to -1 makes StartLevel skip its replay
        // shortcut, and the last known bounds then arm a full fit.
        const Ref<CameraAdjust> self(this);
        settled->SetAction([self] {
            CameraAdjust* adjust = self.get();
            if (!adjust) return;
            adjust->currentLevelID = -1;
            adjust->StartLevel();
            adjust->UpdateCameraCenterPoint(adjust->gridBound, 0.02f, true);
        });
    });
}

void CameraAdjust::OnDestroy() {
    if (DeviceScreenChanged* watcher = watcher_.get())
        watcher->OnScreenChangedStart.Unsubscribe(screenSubscription_);
    if (GameManager* game = game_.get()) game->StartLevel.Unsubscribe(levelSubscription_);
}

bool CameraAdjust::Landscape() const {
    const Vec2 screen = scene().screenSize();
    return screen.x > screen.y;
}

// Falls back to 1 without a canvas or scaler, or when the factor is not positive, so callers can
// multiply by it unchecked.
float CameraAdjust::CanvasScale() const {
    const Canvas* ui = canvas.get();
    if (!ui) return 1;
    // The scaler's match follows the screen's shape; make sure it has for this screen before reading it.
    if (auto* display = ui->gameObject()->GetComponent<CanvasScaleDisplay>()) display->OnScreenChangedStart();
    const auto* scaler = ui->gameObject()->GetComponent<CanvasScaler>();
    const float f = scaler ? scaler->ScaleFactor(scene().screenSize()) : 1;
    return f > 0 ? f : 1;
}

// Inactive sensors are included: ShowSensors has to find the ones it switched off, and BandOffset
// reads them while no fit runs.
std::vector<CameraSizeCollider*> CameraAdjust::Sensors() const {
    std::vector<CameraSizeCollider*> sensors;
    gameObject()->GetComponentsInChildren(sensors, true);
    return sensors;
}

// Half the difference between opposite insets. With 3 at the bottom and 2 at the top, offset.y is
// 0.5; SetCameraCenter subtracts it, so the camera sits 0.5 lower and the board appears that much
// higher.
Vec2 CameraAdjust::BandOffset() const {
    const Camera* cam = camera.get();
    if (!cam) return {};
    const Vec2 screen = scene().screenSize();
    const Rect safe = scene().safeArea();
    const float f = CanvasScale(), ppu = cam->PixelsPerUnit();
    float in[4] = {};  // top, bottom, left, right: the innermost sensor of each edge
    bool seen[4] = {};
    const bool landscape = Landscape();
    for (const CameraSizeCollider* sensor : Sensors()) {
        if (!sensor->FitsShape(landscape)) continue;
        const int e = static_cast<int>(sensor->edge);
        const float inset = sensor->EdgeInset(safe, screen, f, ppu);
        // The first reading replaces the initial 0 instead of being compared with it, so a
        // negative inset is kept.
        in[e] = seen[e] ? std::max(in[e], inset) : inset;
        seen[e] = true;
    }
    Vec2 offset{(in[2] - in[3]) / 2, (in[1] - in[0]) / 2};
    // Without sensors above and below, the board stands above the view's centre by the ratio's share.
    if (!seen[0] && !seen[1] && cameraCenterY != 0) offset.y = -cam->orthographicSize / cameraCenterY;
    return offset;
}

void CameraAdjust::StartLevel() {
    GameManager* game = game_.get();
    if (!game) return;
    changeCamera = false;
    const GameMode mode = game->GetGameMode();
    const bool daily = mode == GameMode::DAILY;
    pointPlaceBlockLeft = daily ? pointPlaceBlockDailyLeft : pointPlaceBlockNormalLeft;
    pointPlaceBlockRight = daily ? pointPlaceBlockDailyRight : pointPlaceBlockNormalRight;
    const int level = game->GetCurrentLevelData().id;
    // Same level and mode: only the holders are updated. changeCamera stays false, so a later
    // UpdateCameraCenterPoint re-centres without zooming.
    if (level == currentLevelID && mode == currentGameMode) {
        if (GameObject* normal = placeBlockLevelNormal.get()) normal->SetActive(mode == GameMode::NORMAL);
        if (GameObject* holder = placeBlockDaily.get()) holder->SetActive(mode == GameMode::DAILY);
        return;
    }
    changeCamera = true;
    currentGameMode = mode;
    currentLevelID = level;
    for (GameObject* holder : {placeBlockLevelNormal.get(), placeBlockDaily.get()})
        if (holder) holder->SetActive(false);
    // Stops a fit or glide still under way, which would otherwise go on moving the camera after
    // the reset to the origin.
    zoomDue_ = isUpdate = false;
    ShowSensors(false);
    scene().tweener().Cancel(*gameObject());
    gameObject()->SetPosition({});
    for (const Ref<GameObject>& marker : bonuds)
        if (GameObject* m = marker.get()) m->SetPosition({});
    orthographicSize = kStartSize;
    if (Camera* cam = camera.get()) cam->orthographicSize = kStartSize;
    // The deal is done by now: the fit need not wait for the set-up's last step to find its size.
    if (PlayingManager* playing = PlayingManager::Instance(scene()); playing && LevelHasTiles())
        playing->SetAutoFit(0.02f, true);
}

void CameraAdjust::UpdateCameraCenterPoint(const GridBound& bound, float duration, bool setCameraSize) {
    gridBound = bound;
    durationMoveCamera = duration;
    // A request for a new size counts only while changeCamera is set and tiles exist. Otherwise
    // this call just re-centres the camera over `duration`.
    if (setCameraSize && changeCamera && LevelHasTiles()) {
        PlaceTrayHolders();
        SetBoundsPosition();
        const float ratio = RatioResolution::GetResolution(scene());
        // The first matching entry wins; with no match the previous cameraCenterY stays.
        for (const CameraAdjustData& data : adjustDatas)
            if (data.Matches(ratio)) {
                cameraCenterY = data.cameraCenterY;
                break;
            }
        // The zoom starts with this frame's update rather than after a delay: a level started by a tap
        // is then drawn fitted from its first frame.
        zoomDue_ = true;
    }
    SetCameraCenter();
}

void CameraAdjust::SetCameraCenter() {
    Camera* cam = camera.get();
    if (!cam || !LevelHasTiles()) return;
    const Vec2 offset = BandOffset();
    center = {(gridBound.minX + gridBound.maxX) / 2 - offset.x,
              (gridBound.minY + gridBound.maxY) / 2 - offset.y, -10};
    GameObject& self = *gameObject();
    // An earlier glide is dropped first, so that two moves never pull at the camera together. A
    // duration of 0 or less jumps straight to the centre.
    scene().tweener().Cancel(self);
    if (durationMoveCamera <= 0)
        self.SetPosition(center);
    else
        scene().tweener().Move(self, center, durationMoveCamera);
}

// Places the corner markers one tile outside the bounds: a maxX of 2 puts the right ones at 2.66.
// The tray end markers copy the holders' end points, so PlaceTrayHolders must have run before.
// With fewer than six markers nothing moves.
void CameraAdjust::SetBoundsPosition() {
    const PlayingManager* playing = PlayingManager::Instance(scene());
    if (!playing || playing->tilesOnLevel.empty() || bonuds.size() < 6) return;
    const float t = TilePieceTemplate::kTileSize;
    const Vec3 corners[4] = {{gridBound.minX - t, gridBound.minY - t, 0},
                             {gridBound.minX - t, gridBound.maxY + t, 0},
                             {gridBound.maxX + t, gridBound.minY - t, 0},
                             {gridBound.maxX + t, gridBound.maxY + t, 0}};
    for (int i = 0; i < 4; ++i)
        if (GameObject* marker = bonuds[static_cast<std::size_t>(i)].get()) marker->SetPosition(corners[i]);
    if (GameObject* left = bonuds[4].get(); left && pointPlaceBlockLeft)
        left->SetPosition(pointPlaceBlockLeft->position());
    if (GameObject* right = bonuds[5].get(); right && pointPlaceBlockRight)
        right->SetPosition(pointPlaceBlockRight->position());
}

void CameraAdjust::FinishFitCameraSize() {
    const ScreenManager* screens = ScreenManager::Instance(scene());
    const bool onGame = screens && screens->CurrentScreenId() == "game";
    if (GameObject* normal = placeBlockLevelNormal.get())
        normal->SetActive(onGame && currentGameMode == GameMode::NORMAL);
    if (GameObject* daily = placeBlockDaily.get())
        daily->SetActive(onGame && currentGameMode == GameMode::DAILY);
    changeCamera = false;  // this fit is done; a new one comes with the next level or screen size
    ShowSensors(false);
    SnapTrayTiles();
}

void CameraAdjust::Update() {
    if (zoomDue_) {
        zoomDue_ = false;
        isUpdate = true;
        ShowSensors(true);
    }
    if (isUpdate) RunZoom();
}

void CameraAdjust::RunZoom() {
    // Each step is judged by the trigger contacts, as a frame's physics step would judge it.
    for (int i = 0; i < stepsPerFrame && isUpdate; ++i) {
        ZoomStep();
        scene().physics().UpdateContacts();
        // isUpdate is read again because the contact update may have ended the zoom, and the fit
        // must not finish twice. The test looks one step ahead, so the size does not drop below
        // smallestSize. From 10 down to 0.5 takes about 95 steps, well within the 400 a frame
        // allows.
        if (isUpdate && orthographicSize - orthographicSizeDown < smallestSize) {
            FinishFitCameraSize();
            isUpdate = false;
        }
    }
}

void CameraAdjust::ZoomStep() {
    Camera* cam = camera.get();
    if (!cam) {
        isUpdate = false;
        return;
    }
    // The size changes first because the centring offset and the screen-to-world conversion depend
    // on it. The zero duration makes the camera jump, so the holders, then the markers, then the
    // sensors are placed against its final view for this step, before contacts are checked.
    orthographicSize -= orthographicSizeDown;
    cam->orthographicSize = orthographicSize;
    durationMoveCamera = 0;
    SetCameraCenter();
    PlaceTrayHolders();
    SetBoundsPosition();
    FollowSensors();
}

void CameraAdjust::PlaceTrayHolders() {
    const Camera* cam = camera.get();
    if (!cam) return;
    const Rect safe = scene().safeArea();
    const float f = CanvasScale();
    const TrayPlace& place = Landscape() ? trayLandscape : trayPortrait;
    // Screen y grows downwards, so the anchor and offset are subtracted from the safe area's lower
    // edge. With a safe area from 0 to 1000, anchor 0.2, offset 50 and scale 2, y is 1000 - 200 -
    // 100 = 700. Half the tray's height is then added, since this point is the tray's lower edge.
    const Vec2 bottom{safe.x + place.anchor.x * safe.w + place.offset.x * f,
                      safe.yMax() - place.anchor.y * safe.h - place.offset.y * f};
    const Vec3 at = cam->ScreenToWorldPoint(bottom) + Vec3{0, trayHeight / 2, 0};
    for (GameObject* holder : {placeBlockLevelNormal.get(), placeBlockDaily.get()})
        if (holder) holder->SetPosition(at);
}

void CameraAdjust::FollowSensors() {
    const Vec2 screen = scene().screenSize();
    const Rect safe = scene().safeArea();
    const float f = CanvasScale();
    for (CameraSizeCollider* sensor : Sensors())
        if (sensor->gameObject()->activeSelf()) sensor->FollowView(safe, screen, f);
}

void CameraAdjust::ShowSensors(bool shown) {
    // Only the sensors of the screen's arrangement take part, and none while no fit runs: the physics then
    // has no trigger to look after.
    const bool landscape = Landscape();
    for (CameraSizeCollider* sensor : Sensors()) {
        const bool on = shown && sensor->FitsShape(landscape);
        if (on) {
            // Activated and placed at once, so a sensor does not enter the contact check at the
            // position left from an earlier fit.
            sensor->gameObject()->SetActive(true);
            sensor->FollowView(scene().safeArea(), scene().screenSize(), CanvasScale());
        } else {
            sensor->gameObject()->SetActive(false);
        }
    }
}

bool CameraAdjust::LevelHasTiles() const {
    const PlayingManager* playing = PlayingManager::Instance(scene());
    return playing && !playing->tilesOnLevel.empty();
}

void CameraAdjust::SnapTrayTiles() const {
    if (PlayingManager* playing = PlayingManager::Instance(scene())) playing->OnScreenChangedUpdate();
}

}  // namespace tritile
