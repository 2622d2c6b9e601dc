#pragma once
// Scales a canvas with the screen: the interface is designed at a reference resolution, and the scale
// follows the screen's width, its height, or a blend of the two in log space (so a screen twice as wide and
// half as tall scales by 1 at a match of 0.5).
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

namespace tritile {

class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFactor(Vec2 screen) const;
};

}  // namespace tritile
