/*
 * Filters a name by its characters before parsing it, so "12" gives 12 while "0", "012" and "+1"
 * give nothing.
 */
#include "board/LevelNumber.h"

#include <algorithm>
#include <charconv>

namespace tritile {

std::optional<int> LevelNumber(std::string_view name) {
    if (name.empty() || name[0] < '1' || name[0] > '9') return std::nullopt;
    if (!std::all_of(name.begin(), name.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // A name of digits alone can still overflow an int, which from_chars reports through its
    // error.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return number;
}

}  // namespace tritile
