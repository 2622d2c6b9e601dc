#pragma once
// The camera's vertical placement for one range of screen ratios.
#include "display/AdjustData.h"

namespace tritile {

struct CameraAdjustData : AdjustData {
    float cameraCenterY = 1;
};

}  // namespace tritile
