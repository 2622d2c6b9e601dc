#pragma once
// One tile piece: a face with a hit area that lies on its place of the board, flies into the tray, and is
// removed or taken back. Pieces are pooled and reused from level to level.
//
// Its lock state: the tiles around it on the board, whether it is free, and the grey tint of a blocked tile.
// A tile is free when nothing of the layer above lies on it and at least one of its sides is open; the lists
// shrink as neighbours leave the board and grow again when an undo brings one back.
//
// Two kinds of motion: in the tray it follows a (possibly moving) slot anchor frame by frame; on the board it
// glides with the scene's tweener.
#include <functional>
#include <string>
#include <vector>

#include "board/TileData.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class AnimationPlayer;
class BoardHub;
class BoxCollider2D;
class GameObject;
class GridPosition;
class SpriteRenderer;

class TileObj : public MonoHandler {
  public:
    static constexpr float kBlockedShade = 0.7f;
    // Drawing orders: tray pieces above every board piece, a piece gliding back from the tray above both.
    static constexpr int kTraySorting = 20000;
    static constexpr int kUndoSorting = 30000;
    static constexpr Vec3 kOutOfSight{-9999, -9999, 0};
    static constexpr float kEntryLayerDelay = 0.4f;  // per layer: layers fly in one after the other
    static constexpr float kEntryPause = 0.1f;
    static constexpr float kEntryGlide = 0.4f;
    static constexpr float kUndoGlide = 0.2f;
    static constexpr float kSnapDistance = 0.4f;  // over ratioDst
    static constexpr float kButtonsBack = 0.15f;  // after the top layer starts in, the boosters are pressable

    std::vector<TileObj*> Right;   // tiles on the board touching its right side (same layer)
    std::vector<TileObj*> Left;    // tiles on the board touching its left side
    std::vector<TileObj*> Top;     // tiles of the layer directly above lying on it
    std::vector<TileObj*> Bottom;  // tiles of the layer directly below that it lies on
    bool isTileCanClick = false;   // free: can be picked

    Ref<AnimationPlayer> tileAnimation;    // plays the refusal clip "Wrong"
    float sizeTileImage = 200;             // pixel size of the face image
    int tileLayer = 0;                     // the place's Layer, copied when the piece enters
    Ref<SpriteRenderer> tileImage;         // the whole piece; its colour carries the grey tint
    Ref<GameObject> fadeObj;               // an overlay kept hidden
    GridPosition* _tp = nullptr;           // the piece's place
    Vec3 originPosition;                   // the board position, copied when the piece enters
    Ref<BoxCollider2D> collider;           // the hit area
    TileData tileData;                     // the face
    Vec3 beginPosition;                    // where the entry starts, to the side of the board position
    bool TileOnBoxSelected = false;        // in the tray
    bool IsCompleted = false;              // has left the board; neighbours skip it
    bool IsScale = false;                  // its removal effect has started
    float dstBeginPosition = 10;           // side offset of the entry start
    float scaleOrigin = 0;                 // the piece's first scale, captured once
    Vec3 velocity;                         // state of the follow motion
    Ref<GameObject> targetPosition;        // the anchor being followed
    float smoothSpeed = 0.12f;             // smoothing time of the follow motion, seconds
    bool isUpdate = false;                 // the follow motion runs
    float ratioDst = 1;                    // the snap distance is kSnapDistance / ratioDst
    std::function<void()> actionComplete;  // called once when the follow motion ends
    bool IsPlayingAnimation = false;       // belongs to a match and is leaving
    bool highContrast = false;             // shows its face's high-contrast piece

    const TileData& GetTileData() const { return tileData; }
    int GetID() const { return tileData.tileID; }
    int GetLayer() const { return tileLayer; }
    Vec3 GetOriginPosition() const;
    float TileSize() const;  // x scale times sizeTileImage / 200, read by the board camera
    bool CanClick() const { return isTileCanClick; }

    GridPosition* TablePositionValue() const { return _tp; }
    // Puts the piece on a place and starts its entry.
    void SetTablePositionValue(GridPosition* place);

    // Gives the piece a face; `reset` first makes it ready for reuse.
    void SetUp(int id, const TileData& tileImageType, bool reset);
    // Switches between the usual and the high-contrast picture of its face, wherever the piece is.
    void SetHighContrast(bool on);
    // Off-screen at its first scale, untinted, not pickable, all motion and flags cleared.
    void Reset();
    // Starts following `target` frame by frame; ends within kSnapDistance / ratioDst of it.
    void Move(GameObject& target, float ratioDst = 1, std::function<void()> actionComplete = nullptr);
    // `undo` false: into the tray at drawing order kTraySorting + sortingID; true: glides back to its place.
    void SetSelected(int sortingID, bool undo);
    void SelectWrong();
    // The entry: after Layer x 0.4 s the piece jumps to the side of its place and glides onto it.
    void SetBeginPosition();
    // Drops an entry still under way (a shuffle sends the piece off again before it has come in).
    void StopEntry();

    // Fills the four lists from the place's neighbours that hold a tile still on the board.
    void GetAround();
    // Re-evaluates the lock, tints the tile, and registers it as clickable when free. Returns the new state.
    bool TileCanClick();
    void SetTileHighLight();
    // true: grey, as blocked tiles are shown; false: the face's own colours.
    void VisibleFadeObj(bool visible);
    void SetTileCanClick(bool canClick) { isTileCanClick = canClick; }

    // The board side of a pick (`undo` false: the tile leaves, its neighbours below and beside may come free)
    // and of an undo (`undo` true: it covers them again). Its own lists stay as they are, so running it again
    // on a tile already in the tray changes nothing.
    void UpdateNeighboursLocks(bool undo);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    // The hub as the board sees it: the dozen members the board uses, null in a scene without one.
    BoardHub* Game() const;
    Routine Entry();
    void FollowStep();
    void Follow(bool on) {  // the only way isUpdate changes: the frame loop passes a tile at rest by
        isUpdate = on;
        SetIdle(!on);
    }

    RoutineId entry_ = 0;
};

}  // namespace tritile
