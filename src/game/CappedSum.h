#pragma once
// Gold and booster counts only ever grow by grants and shrink by purchases; a sum past what an int holds
// stops at its end rather than wrap round to a debt.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace tritile {

inline int CappedSum(int count, int change) {
    const std::int64_t sum = std::int64_t{count} + change;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tritile
