#pragma once
// One tile piece. This part holds its lock state: the tiles around it on the board, whether it is free, and
// the grey tint of a blocked tile. A tile is free when nothing of the layer above lies on it and at least one
// of its sides is open; the lists shrink as neighbours leave the board and grow again when an undo brings one
// back.
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GridPosition;
class SpriteRenderer;
class BoxCollider2D;
class GameObject;

class TileObj : public MonoHandler {
  public:
    static constexpr float kBlockedShade = 0.7f;

    std::vector<TileObj*> Right;   // tiles on the board touching its right side (same layer)
    std::vector<TileObj*> Left;    // tiles on the board touching its left side
    std::vector<TileObj*> Top;     // tiles of the layer directly above lying on it
    std::vector<TileObj*> Bottom;  // tiles of the layer directly below that it lies on
    bool isTileCanClick = false;   // free: can be picked

    Ref<SpriteRenderer> tileImage;  // the face; its colour carries the grey tint
    Ref<GameObject> fadeObj;        // an overlay kept hidden
    Ref<BoxCollider2D> collider;    // the hit area
    GridPosition* _tp = nullptr;    // the piece's place
    bool IsCompleted = false;       // the piece has left the board; neighbours skip it

    GridPosition* TablePositionValue() const { return _tp; }

    // Fills the four lists from the place's neighbours that hold a tile still on the board.
    void GetAround();
    // Re-evaluates the lock, tints the tile, and registers it as clickable when free. Returns the new state.
    bool TileCanClick();
    void SetTileHighLight();
    // true: grey, as blocked tiles are shown; false: the face's own colours.
    void VisibleFadeObj(bool visible);
    bool CanClick() const { return isTileCanClick; }
    void SetTileCanClick(bool canClick) { isTileCanClick = canClick; }

    // The board side of a pick (`undo` false: the tile leaves, its neighbours below and beside may come free)
    // and of an undo (`undo` true: it covers them again). Its own lists stay as they are, so running it again
    // on a tile already in the tray changes nothing.
    void UpdateNeighboursLocks(bool undo);
};

}  // namespace tritile
