#pragma once
// The boosters a player can own and use; saved and granted as their numbers.
namespace tritile {

enum class BoosterType : int {
    NONE = 0,
    UNDO = 1,
    HINT = 2,
    SHUFFLE = 3,
};

}  // namespace tritile
