/*
 * Turns a screen size into a canvas scale by blending the width and height ratios.
 */
#include "runtime/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace tritile {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    // The logarithms need positive ratios.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float logWidth = std::log(screen.x / referenceResolution.x);
    const float logHeight = std::log(screen.y / referenceResolution.y);
    // A 2160 by 1920 screen at match 0.5 gives exp(ln 2 / 2), about 1.41.
    return std::exp(Lerp(logWidth, logHeight, match));
}

}  // namespace tritile
