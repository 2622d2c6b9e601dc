#pragma once
// The board screen (id "game"): the interface around the board during play. It owns no play state; the level
// lives in PlayingManager and GameManager and is discarded whenever the screen is left.
//
// The tray lives in the world, but its place is an interface anchor: each frame (and as soon as the screen's
// width has settled) both tray holders are moved onto the anchor, offset by `range`. Without an anchor the
// holders stay where their owner puts them and the screen only switches them off when it is left.
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/Screen.h"

namespace tritile {

class AdjustActionRectTransformChanged;
class GameObject;

class GameScreen : public Screen {
  public:
    Ref<AdjustActionRectTransformChanged> adjustActionRect;
    Ref<GameObject> placeBlockUI;           // interface anchor of the tray area
    Ref<GameObject> placeBlockLevelNormal;  // world holder of the tray in campaign levels
    Ref<GameObject> placeBlockDaily;        // world holder of the tray in daily levels
    Vec3 range{};                           // world offset of both holders from the anchor

    void Hide(bool back, bool immediate) override;
    // The device back key: nothing while the tutorial or a board animation runs; else closes the top popup or
    // opens the settings, or, in a game built without them, goes home to the menu.
    void Back() override;

    void FollowPlaceBlock();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace tritile
