#pragma once
// The saved stats of one campaign level, stored as JSON under the level's key (LevelData::StatsKey).
#include "runtime/platform/Json.h"

namespace tritile {

struct LevelStats {
    int star = 0;      // best stars earned, 0 to 3
    int bestTime = 0;  // smallest winning time in whole seconds; 0 until the first win that took any time
    bool isComplete = false;

    bool operator==(const LevelStats&) const = default;
};

// The member names and their order are what the store holds; never rename or reorder them.
TRITILE_JSON_RECORD(LevelStats, star, bestTime, isComplete)

}  // namespace tritile
