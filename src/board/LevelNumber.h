#pragma once
// The level number a layout text's name gives (its file name without extension): 1, 2, 3 ... written in
// decimal digits with no sign, space or leading zero. The catalogue, the layout checks and the level tool
// all read names by this one rule, so the tool refuses exactly the names the game would leave out.
#include <optional>
#include <string_view>

namespace tritile {

// Empty when the name is not a level number or does not fit an int.
std::optional<int> LevelNumber(std::string_view name);

}  // namespace tritile
