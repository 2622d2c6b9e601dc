#pragma once
// Turns SDL's input events into the scene's pointer, back key and shortcut keys. One pointer only: the
// mouse's left button or the first finger down; the mouse events SDL makes up from touches are ignored so a
// tap counts once.
#include <SDL.h>

#include "runtime/core/Input.h"

namespace tritile {

class InputPump {
  public:
    // `windowSize` is the size SDL reports for mouse coordinates, `outputSize` the size drawn in pixels;
    // they differ on high-density screens.
    void Handle(const SDL_Event& event, Input& input, Vec2 windowSize, Vec2 outputSize);

  private:
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

}  // namespace tritile
