#include "app/BoardFraming.h"

#include <algorithm>
#include <limits>

#include "board/PlayingManager.h"
#include "board/TilePieceTemplate.h"
#include "common/GameMode.h"
#include "game/GameManager.h"
#include "runtime/core/Camera.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"

namespace tritile {

void BoardFraming::Start() {
    if (GameManager* game = GameManager::Instance(scene())) {
        game_ = game;
        subscription_ = game->StartLevel.Subscribe([this] {
            dealing_ = true;
            Frame();
            dealing_ = false;
        });
    }
}

void BoardFraming::OnDestroy() {
    if (GameManager* game = game_.get()) game->StartLevel.Unsubscribe(subscription_);
}

void BoardFraming::Update() {
    // The interface's scale may follow the new screen a moment later in the frame; either change reframes.
    const CanvasScaler* scaler = canvas ? canvas->gameObject()->GetComponent<CanvasScaler>() : nullptr;
    const Vec2 screen = scene().screenSize();
    const float f = scaler ? scaler->ScaleFactor(screen) : 0;
    if (!(screen == framedScreen_) || f != framedFactor_ || !(scene().safeArea() == framedSafe_)) Frame();
}

void BoardFraming::Frame() {
    Camera* cam = camera.get();
    PlayingManager* playing = PlayingManager::Instance(scene());
    GameManager* game = game_.get();
    if (!cam || !playing || !game) return;
    framedScreen_ = scene().screenSize();
    const Vec2 screen = framedScreen_;
    // Pixels per canvas unit, as the interface's scaler sets them for this screen (the canvas itself catches
    // up at the end of the frame).
    const CanvasScaler* scaler = canvas ? canvas->gameObject()->GetComponent<CanvasScaler>() : nullptr;
    const float f = scaler ? scaler->ScaleFactor(screen) : screen.y / 1920.f;
    framedFactor_ = scaler ? f : 0;
    framedSafe_ = scene().safeArea();
    const Rect safe = framedSafe_;

    // The board's box in world units, tiles included.
    const float half = TilePieceTemplate::kTileSize / 2;
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const GridPosition& place : playing->TPList) {
        minX = std::min(minX, place.position.x - half), maxX = std::max(maxX, place.position.x + half);
        minY = std::min(minY, place.position.y - half), maxY = std::max(maxY, place.position.y + half);
    }
    if (playing->TPList.empty()) minX = -1, maxX = 1, minY = 5, maxY = 7;
    const float boardW = maxX - minX, boardH = maxY - minY;
    const bool daily = game->GetGameMode() == GameMode::DAILY;
    const float trayW = daily ? trayWidthDaily : trayWidthNormal;

    // The header and the bottom row sit inside the safe area, and so does the board between them.
    const float top = safe.y + f * headerHeight, bottom = safe.yMax() - f * bottomReserve;
    const float availW = safe.w - 2 * f * margin;
    const float availH = bottom - top - 2 * f * gap;
    float ppu = std::min({availW / std::max(boardW, trayW), availH / (boardH + trayHeight),
                          f * largestTile / TilePieceTemplate::kTileSize});
    ppu = std::max(ppu, 1.f);
    tileCanvasUnits_ = TilePieceTemplate::kTileSize * ppu / f;

    cam->orthographicSize = screen.y / (2 * ppu);
    const float trayCenterPx = bottom - trayHeight * ppu / 2;
    const float boardCenterPx = (top + f * gap + trayCenterPx - trayHeight * ppu / 2 - f * gap) / 2;
    const Vec2 center{(minX + maxX) / 2, (minY + maxY) / 2};
    const float camY = center.y - (screen.y / 2 - boardCenterPx) / ppu;
    const float camX = center.x - (safe.Center().x - screen.x / 2) / ppu;
    cam->gameObject()->SetPosition({camX, camY, cam->gameObject()->position().z});
    const Vec3 trayAt{center.x, camY + (screen.y / 2 - trayCenterPx) / ppu, 0};
    // A new screen size brings back no tray the board screen put away: the menu shows the background there.
    bool trayOut = dealing_;
    for (const GameObject* tray : {trayNormal.get(), trayDaily.get()})
        if (tray && tray->activeSelf()) trayOut = true;
    for (GameObject* tray : {trayNormal.get(), trayDaily.get()}) {
        if (!tray) continue;
        tray->SetPosition(trayAt);
        tray->SetActive(trayOut && tray == (daily ? trayDaily.get() : trayNormal.get()));
    }
    playing->OnScreenChangedUpdate();
}

}  // namespace tritile
