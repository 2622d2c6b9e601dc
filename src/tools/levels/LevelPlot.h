#pragma once
// tritile-levels plot: the difficulty curve drawn from the report's printed lines, for the README. The
// campaign's win rate per level (one line for each report given: without boosters, with them ...), the
// curve's bounds as dashed lines, the marked hard levels as dots, the daily levels' spread on the right.
#include <ostream>
#include <string>
#include <vector>

namespace tritile {

class LevelPlot {
  public:
    // plot OUT.png REPORT [REPORT...]: each REPORT a file the report command wrote.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace tritile
