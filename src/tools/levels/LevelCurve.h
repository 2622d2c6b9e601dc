#pragma once
// The difficulty curve the levels are made to: what the bot must win of each, and the report's figures
// summed up by bands of twenty campaign levels and the daily set.
#include <ostream>
#include <string>
#include <vector>

#include "tools/levels/LevelReport.h"

namespace tritile {

class LevelCurve {
  public:
    static constexpr int EASY_LEVELS = 20;         // the first campaign levels ...
    static constexpr double EASY_WINS = 0.95;      // ... won this often without boosters
    static constexpr double LEAST_WINS = 0.40;     // no level won less often without boosters
    static constexpr double LEAST_BOOSTED = 0.85;  // nor with them
    static constexpr int BAND = 20;

    // One line for each level outside the curve's bounds, as the report was played (with boosters or not).
    static std::vector<std::string> OutOfBounds(const std::vector<LevelFigures>& levels, bool boosters);
    // Per band: levels, mean and lowest win rate, mean stars and the share of deals earning 0 to 3 stars.
    static void PrintBands(std::ostream& out, const std::vector<LevelFigures>& levels);
};

}  // namespace tritile
