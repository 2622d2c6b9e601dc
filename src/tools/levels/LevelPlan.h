#pragma once
// The shipped levels, made from shape descriptions. The campaign opens with the three levels the guided
// start and the first booster introductions are built around, then follows a curve: the heaps grow in size
// and height, the faces dealt grow against the tiles free at the start, every fifth level is a breather and
// every tenth a marked hard one. The daily challenges sit in the middle of that curve.
#include <vector>

#include "tools/levels/LevelSketch.h"

namespace tritile {

class LevelPlan {
  public:
    static constexpr int NORMAL_COUNT = 200;
    static constexpr int DAILY_COUNT = 60;

    static std::vector<LevelSketch> Normal();
    static std::vector<LevelSketch> Daily();
};

}  // namespace tritile
