#pragma once
// The board screen's arrangement for the screen's shape. In portrait the header stands above the board and
// the boosters below the tray, the banner across the bottom. On a landscape screen the board takes the left
// part at full height and a column on the right holds the header, the tray (placed by the camera) and the
// boosters, with the banner in the column's lower corner, so the board keeps large tiles.
#include <vector>

#include "display/ScreenChangeHandler.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace tritile {

class GameObject;

class GameScreenShape : public ScreenChangeHandler {
  public:
    static constexpr float kColumnWidth = 1400;  // canvas units of the landscape column

    // A node's place in each arrangement: its anchor (a point of its parent) and its position from it.
    struct Place {
        Ref<GameObject> node;
        Vec2 portraitAnchor, portraitAt;
        Vec2 landscapeAnchor, landscapeAt;
    };
    std::vector<Place> places;

    void OnScreenChangedStart() override;
};

}  // namespace tritile
