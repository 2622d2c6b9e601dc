#pragma once
// The development levels, shape by shape: the campaign grows from one layer of nine tiles to heaps of a few
// hundred; the daily challenges stay mid-sized and varied.
#include <vector>

#include "tools/levels/LevelSketch.h"

namespace tritile {

class LevelPlan {
  public:
    static std::vector<LevelSketch> Normal();
    static std::vector<LevelSketch> Daily();
};

}  // namespace tritile
