#pragma once
// The game's watch-a-video button: green, a play badge and "WATCH" in the player's language. It carries
// ButtonWatchAds, so it can be pressed only while a video is ready and not twice in a row.
#include <functional>
#include <string>

#include "runtime/core/Math.h"

namespace tritile {

class Button;
class GameObject;

Button* MakeWatchVideoButton(GameObject& parent, std::string name, Vec2 size, Vec2 at,
                             std::function<void()> onClick);

}  // namespace tritile
