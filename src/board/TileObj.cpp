#include "board/TileObj.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "board/BoardHub.h"
#include "board/BoosterButtons.h"
#include "board/GridPosition.h"
#include "board/PlayingManager.h"
#include "board/TileLock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/AnimationPlayer.h"
#include "ui/SceneInterface.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

void Erase(std::vector<TileObj*>& list, TileObj* tile) {
    if (auto it = std::find(list.begin(), list.end(), tile); it != list.end()) list.erase(it);
}

// The tiles still on the board at the given places; a place without a tile is a fault of the deal.
std::vector<TileObj*> TilesOf(const std::vector<GridPosition*>& places) {
    std::vector<TileObj*> tiles;
    for (const GridPosition* place : places) {
        if (!place->TileObj) throw std::runtime_error("a neighbouring place holds no tile");
        if (!place->TileObj->IsCompleted) tiles.push_back(place->TileObj);
    }
    return tiles;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Vec3 TileObj::GetOriginPosition() const {
    return _tp ? _tp->position : originPosition;
}

float TileObj::TileSize() const {
    return gameObject()->localScale().x * sizeTileImage / 200.f;
}

void TileObj::SetTablePositionValue(GridPosition* place) {
    _tp = place;
    SetBeginPosition();
}

void TileObj::SetUp(int id, const TileData& tileImageType, bool reset) {
    if (reset) Reset();
    tileData = tileImageType;
    TileOnBoxSelected = false;
    // The name serves the diagnostic log only.
    gameObject()->name =
        std::to_string(id) + "_" + std::to_string(tileData.tileID) + "_" + Upper(tileData.tileName);
    SetHighContrast(highContrast);
}

void TileObj::SetHighContrast(bool on) {
    highContrast = on;
    // A face without its piece picture (no fonts) keeps the plain piece the template gave it.
    const auto& picture =
        on && tileData.contrastPieceImage ? tileData.contrastPieceImage : tileData.pieceImage;
    if (auto* image = tileImage.get(); image && picture) image->sprite = *picture;
}

void TileObj::Reset() {
    Follow(false);
    actionComplete = nullptr;
    targetPosition = nullptr;
    IsCompleted = IsScale = IsPlayingAnimation = false;
    GameObject& self = *gameObject();
    // A piece left mid-glide or mid-shake must not carry that into its next level.
    scene().tweener().Cancel(self);
    if (auto* shake = tileAnimation.get()) {
        shake->Stop();
        if (auto* image = tileImage.get(); image && image->gameObject() != &self)
            image->gameObject()->SetLocalPosition({});
    }
    if (scaleOrigin <= 0) scaleOrigin = self.localScale().x;
    self.SetPosition(kOutOfSight);
    self.SetLocalScale({scaleOrigin, scaleOrigin, scaleOrigin});
    isTileCanClick = false;
    VisibleFadeObj(false);
}

void TileObj::Move(GameObject& target, float ratio, std::function<void()> onArrive) {
    targetPosition = &target;
    velocity = {};
    actionComplete = std::move(onArrive);
    ratioDst = ratio;
    Follow(true);
}

void TileObj::OnDisable() {
    // A pooled piece keeps no glide running: it would move (or call back) while it waits for reuse.
    scene().tweener().Cancel(*gameObject());
}

void TileObj::Update() {
    if (isUpdate) FollowStep();
}

void TileObj::FollowStep() {
    GameObject* anchor = targetPosition.get();
    if (!anchor) {
        Follow(false);
        return;
    }
    GameObject& self = *gameObject();
    const Vec3 goal = anchor->position();
    const Vec3 now = SmoothDamp(self.position(), goal, velocity, smoothSpeed, time().deltaTime());
    if (Distance(now, goal) > kSnapDistance / ratioDst) {
        self.SetPosition(now);
        return;
    }
    self.SetPosition(goal);
    Follow(false);
    if (auto done = std::move(actionComplete)) {
        actionComplete = nullptr;
        done();
    }
}

void TileObj::SetSelected(int sortingID, bool undo) {
    if (undo) {
        Follow(false);  // the glide takes it home; the tray anchor no longer pulls at it
        if (_tp) {
            scene().tweener().Move(*gameObject(), _tp->position, kUndoGlide).OnComplete([this] {
                if (auto* image = tileImage.get(); image && _tp) image->sortingOrder = _tp->sorting;
            });
        }
        TileOnBoxSelected = false;
    } else if (!IsCompleted) {
        // Picked on its way onto the board (or back from the tray): the tray's anchor alone moves it now.
        scene().tweener().Cancel(*gameObject());
    }
    UpdateNeighboursLocks(undo);
    IsCompleted = !undo;
    if (auto* image = tileImage.get()) image->sortingOrder = undo ? kUndoSorting : kTraySorting + sortingID;
    // A piece in the tray cannot be tapped: a tap there reaches the board below it.
    if (auto* c = collider.get()) c->SetEnabled(undo);
}

void TileObj::SelectWrong() {
    if (auto* shake = tileAnimation.get()) shake->Play("Wrong");
}

void TileObj::SetBeginPosition() {
    if (!_tp) return;
    if (BoardHub* game = Game(); game && game->MaxLayerInGame < _tp->Layer) game->MaxLayerInGame = _tp->Layer;
    StopEntry();
    entry_ = StartRoutine(Entry());
}

void TileObj::StopEntry() {
    if (entry_) StopRoutine(entry_);
    entry_ = 0;
}

BoardHub* TileObj::Game() const {
    return RegisteredInterface<BoardHub>(scene());
}

Routine TileObj::Entry() {
    const int layer = _tp->Layer;
    co_await Wait(static_cast<float>(layer) * kEntryLayerDelay);
    if (!_tp) co_return;
    originPosition = _tp->position;
    tileLayer = _tp->Layer;
    // A piece already picked (the hint may take one before it comes in) stays with the tray.
    if (!TileOnBoxSelected) {
        if (auto* image = tileImage.get()) image->sortingOrder = _tp->sorting;
        VisibleFadeObj(!isTileCanClick);
        // Each piece flies in from the side of the board it lies on.
        beginPosition =
            originPosition + Vec3{originPosition.x < 0 ? -dstBeginPosition : dstBeginPosition, 0, 0};
        gameObject()->SetPosition(beginPosition);
    }
    gameObject()->name += "_" + std::to_string(tileLayer);
    co_await Wait(kEntryPause);
    if (!TileOnBoxSelected) {
        scene().tweener().Move(*gameObject(), originPosition, kEntryGlide).OnComplete([this] {
            if (auto* c = collider.get()) c->SetEnabled(true);
        });
    }
    // The first piece of the top layer to glide in starts the level: the clock runs and taps count.
    BoardHub* game = Game();
    if (game && game->MaxLayerInGame == tileLayer && !game->TutorialFlag() && !game->IsActiveButton) {
        game->CountTimePlayGame(true);
        game->IsActiveButton = true;
        game->IsPlayingAnimation = false;
        if (PlayingManager::Exists(scene())) PlayingManager::Instance(scene())->shuffleEntering = false;
        Timer::Schedule(*this, kButtonsBack, [this] {
            if (auto* boosters = RegisteredInterface<BoosterButtons>(scene())) boosters->VisibleButtons(true);
        });
    }
}

void TileObj::GetAround() {
    if (!_tp) return;
    // Lists are replaced one by one; a fault keeps what was replaced before it.
    try {
        Left = TilesOf(_tp->Left);
        Right = TilesOf(_tp->Right);
        Top = TilesOf(_tp->Top);
        Bottom = TilesOf(_tp->Bottom);
    } catch (const std::exception& e) {
        log().Error(gameObject()->name + ": " + e.what());
    }
}

bool TileObj::TileCanClick() {
    isTileCanClick = TileLock::IsFree(*this);
    SetTileHighLight();
    if (isTileCanClick)
        if (auto* playing = PlayingManager::Instance(scene())) playing->AddTileCanClick(this);
    return isTileCanClick;
}

void TileObj::SetTileHighLight() {
    VisibleFadeObj(!isTileCanClick);
    // Blocked tiles keep their hit area, so that a tap on them can be answered.
    if (auto* c = collider.get()) c->SetEnabled(true);
}

void TileObj::VisibleFadeObj(bool visible) {
    if (auto* image = tileImage.get()) {
        const float shade = visible ? kBlockedShade : 1.f;
        image->color = {shade, shade, shade, visible ? image->color.a : 1.f};
    }
    if (auto* overlay = fadeObj.get()) overlay->SetActive(false);
}

void TileObj::UpdateNeighboursLocks(bool undo) {
    // Below first, then right, then left: each neighbour forgets (or learns again) this tile on the side that
    // faces it, and re-evaluates its lock. A neighbour that has left the board has no lock to update: the
    // tray re-runs this step whenever it rearranges, and must not put its own tiles back into play.
    auto relink = [this, undo](const std::vector<TileObj*>& neighbours,
                               std::vector<TileObj*> TileObj::*facing) {
        for (TileObj* n : neighbours) {
            if (n->IsCompleted) continue;
            if (undo)
                (n->*facing).push_back(this);
            else
                Erase(n->*facing, this);
            n->TileCanClick();
        }
    };
    relink(Bottom, &TileObj::Top);
    relink(Right, &TileObj::Left);
    relink(Left, &TileObj::Right);
    isTileCanClick = undo;
}

}  // namespace tritile
