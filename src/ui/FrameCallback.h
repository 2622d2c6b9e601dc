#pragma once
// Runs a function once a frame, for a plain object (a list handler) that needs the frame's Update but is no
// component itself. The owner clears `onUpdate` when it goes.
#include <functional>

#include "runtime/core/Component.h"

namespace tritile {

class FrameCallback : public Component {
  public:
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

}  // namespace tritile
