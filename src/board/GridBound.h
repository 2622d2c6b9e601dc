#pragma once
// The box around the board positions of the tiles left on the board; the board camera fits itself to it.
namespace tritile {

struct GridBound {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

}  // namespace tritile
