#pragma once
// A bot that plays through the pointer, as a player does: it looks at the board (the faces it could see,
// which tiles are lit as free, what waits in the tray), chooses a tile, and taps its place on screen. The
// frame loop hands it the input before each frame.
#include <optional>
#include <string>

#include "runtime/core/Math.h"

namespace tritile {

class Scene;
class Input;
class TileObj;
class Button;

class AutoPlayer {
  public:
    // Seconds a button must have been there to press before the bot presses it, as a player reads first.
    float readDelay = 1.f;
    float resultReadDelay = 5.f;  // the result popup's stars and gift box take their time
    // Seconds between taps: long enough for a tile to be seen flying, short for a quick run.
    float tapInterval = 0.5f;
    // Plays to lose instead: never makes a triple while it can help it, so the tray fills (for the tour).
    bool toLose = false;

    // Presses or releases the pointer when it is time to. Idle while the board is dealing or a level is over.
    void Feed(Scene& scene, Input& input);
    // The tile the bot would tap now, or none.
    static TileObj* Choose(Scene& scene);
    // The tile that fills the tray soonest without a match, or none.
    static TileObj* ChooseToLose(Scene& scene);
    // An active button of that name a player could press now, or none.
    static Button* PressableButton(Scene& scene, const std::string& name);

  private:
    // The interface's next step, if any: Play on the menu, Next (or Home after a loss) on the result popup.
    bool PressInterface(Scene& scene, Input& input, double now);
    void Press(Input& input, Vec2 at);

    std::optional<Vec2> pressedAt_;
    std::string waitingFor_;  // the button the bot is reading
    double seenSince_ = 0;
    double nextTap_ = 0;
};

}  // namespace tritile
