#pragma once
// The screen's shape as one number, long side over short side, and the layout class it falls in. Turning the
// device does not change the ratio, so a class holds in portrait and landscape alike.
#include <optional>
#include <string_view>

#include "runtime/core/Math.h"

namespace tritile {

class Scene;

struct RatioResolution {
    // At least 1; a screen with a side of zero counts as square.
    static float GetResolution(Vec2 screen);
    static float GetResolution(const Scene& scene);
    // The index into ConstValue's classes whose open range holds `ratio`; none between the ranges.
    static std::optional<int> ClassOf(float ratio);
    // The class's name, or "" when the ratio matches none.
    static std::string_view ClassName(float ratio);
};

}  // namespace tritile
