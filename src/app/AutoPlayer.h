#pragma once
// A bot that plays through the pointer, as a player does: it looks at the board (the faces it could see,
// which tiles are lit as free, what waits in the tray), chooses a tile, and taps its place on screen. The
// frame loop hands it the input before each frame.
#include <optional>

#include "runtime/core/Math.h"

namespace tritile {

class Scene;
class Input;
class TileObj;

class AutoPlayer {
  public:
    // Seconds between taps: long enough for a tile to be seen flying, short for a quick run.
    float tapInterval = 0.5f;

    // Presses or releases the pointer when it is time to. Idle while the board is dealing or a level is over.
    void Feed(Scene& scene, Input& input);
    // The tile the bot would tap now, or none.
    static TileObj* Choose(Scene& scene);

  private:
    std::optional<Vec2> pressedAt_;
    double nextTap_ = 0;
};

}  // namespace tritile
