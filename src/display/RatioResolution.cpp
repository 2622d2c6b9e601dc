/*
 * Reduces a screen size to a ratio of at least 1 and looks that ratio up in the ConstValue range
 * table; the name lookup goes through the index lookup, so both agree on the class.
 */
#include "display/RatioResolution.h"

#include <algorithm>

#include "common/ConstValue.h"
#include "runtime/core/Scene.h"

namespace tritile {

float RatioResolution::GetResolution(Vec2 screen) {
    const float shortSide = std::min(screen.x, screen.y), longSide = std::max(screen.x, screen.y);
    return shortSide > 0 ? longSide / shortSide : 1.f;
}

float RatioResolution::GetResolution(const Scene& scene) {
    return GetResolution(scene.screenSize());
}

std::optional<int> RatioResolution::ClassOf(float ratio) {
    for (std::size_t i = 0; i < ConstValue::ratioResolution.size(); ++i) {
        const ConstValue::RatioRange range = ConstValue::ratioResolution[i];
        // Both bounds are exclusive, so a ratio equal to a range's edge misses it; the first range
        // that fits wins.
        if (range.min < ratio && ratio < range.max) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string_view RatioResolution::ClassName(float ratio) {
    const std::optional<int> index = ClassOf(ratio);
    return index ? ConstValue::nameRatioResolution[static_cast<std::size_t>(*index)] : std::string_view{};
}

}  // namespace tritile
