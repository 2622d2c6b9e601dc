#include "board/TileObj.h"

#include <algorithm>
#include <exception>

#include "board/GridPosition.h"
#include "board/PlayingManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"
#include "runtime/render/SpriteRenderer.h"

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

}  // namespace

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
    isTileCanClick = Top.empty() && (Left.empty() || Right.empty());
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
    // faces it, and re-evaluates its lock.
    auto relink = [this, undo](const std::vector<TileObj*>& neighbours,
                               std::vector<TileObj*> TileObj::*facing) {
        for (TileObj* n : neighbours) {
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
