/*
 * Measures a board's width and height from the extremes of its grid positions, widened by its
 * depth.
 */
#include "tools/levels/BoardSpan.h"

#include <algorithm>
#include <climits>

namespace tritile {

BoardSpan BoardSpan::Of(const BoardGraph& graph) {
    // Without positions the extremes would keep their starting values, and subtracting them would
    // overflow.
    if (graph.empty()) return {};
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN, minZ = INT_MAX, maxZ = INT_MIN;
    for (const GridPosition& p : graph) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
        minZ = std::min(minZ, p.Z), maxZ = std::max(maxZ, p.Z);
    }
    // X from 0 to 10 on layers 0 and 1 gives 3.3 + 0.66 + 0.06 = 4.02.
    const float shift = 0.06f * static_cast<float>(maxZ - minZ);
    return {0.33f * static_cast<float>(maxX - minX) + 0.66f + shift,
            0.33f * static_cast<float>(maxY - minY) + 0.66f + shift};
}

}  // namespace tritile
