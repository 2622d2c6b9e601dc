#pragma once
// Watches its object's rectangle and calls back once its width has settled: the frame after a change in which
// the width stayed put, and once at start. Layouts apply in the frame's late stage, so a width that changed
// last frame is final by the next Update; a caller that reads positions then reads the new layout.
#include <functional>

#include "ui/MonoHandler.h"

namespace tritile {

class AdjustActionRectTransformChanged : public MonoHandler {
  public:
    std::function<void()> onWidthSettled;

  protected:
    void Start() override;
    void Update() override;

  private:
    float Width() const;

    float width_ = 0;
    bool pending_ = false;
};

}  // namespace tritile
