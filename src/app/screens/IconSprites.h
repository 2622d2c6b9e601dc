#pragma once
// The interface's small pictures, painted by code at whatever size they are shown: a gear, a pause sign, a
// play arrow, a back arrow, a grid of levels, a chevron, a cross, a house, a padlock, a coin, a calendar
// page, a tick, a gift, the three boosters and the tutorial's pointing hand. Each is described in unit
// coordinates (0 to 1 across, 0 to 1 down) by the colour of each point, and painted with 4 x 4 samples a
// pixel, so any outline comes out smooth.
#include <functional>
#include <string>

#include "runtime/core/Math.h"
#include "runtime/render/Sprite.h"

namespace tritile {

// The colour of the picture at a point in unit coordinates; a clear colour outside it.
using IconShade = std::function<Color(Vec2 unit)>;

Sprite IconSprite(std::string key, Vec2 nativeSize, IconShade shade);

Sprite GearIcon(float size, Color color);
Sprite PauseIcon(float size, Color color);
Sprite PlayIcon(float size, Color color);
Sprite BackIcon(float size, Color color);
Sprite CloseIcon(float size, Color color);  // a cross, for closing a popup
Sprite CheckIcon(float size, Color color);  // a tick
Sprite HomeIcon(float size, Color color);
Sprite ReplayIcon(float size, Color color);  // a circular arrow
Sprite LevelsIcon(float size, Color color);  // a grid of nine squares
Sprite LockIcon(float size);
Sprite CoinIcon(float size);
Sprite CalendarIcon(float size);
// A thick chevron pointing right, or left: the level select's page buttons.
Sprite ChevronIcon(float size, Color color, bool pointsRight);
Sprite CheckIcon(float size);  // a green disc with a white tick: a completed day, a reached reward
Sprite GiftIcon(float size);   // a red box with a gold ribbon: a month reward still to reach
// The three boosters as round badges with a white sign: a curved arrow back (undo), a light bulb (hint) and
// two crossing arrows (shuffle).
Sprite UndoIcon(float size);
Sprite HintIcon(float size);
Sprite ShuffleIcon(float size);
// A white gloved hand pointing up; its fingertip is at kHandTip.
Sprite HandIcon(float size);
inline constexpr Vec2 kHandTip{0.36f, 0.04f};

}  // namespace tritile
