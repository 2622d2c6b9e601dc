#pragma once
// Which kind of level is being played; saved as its number.
namespace tritile {

enum class GameMode : int {
    NORMAL = 0,  // a campaign level
    DAILY = 1,   // the daily challenge level
};

}  // namespace tritile
