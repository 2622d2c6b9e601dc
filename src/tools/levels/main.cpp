#include <iostream>

#include "tools/levels/LevelPlot.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The report and its plot need the whole game; the other commands only the board.
    if (!args.empty() && args[0] == "report")
        return tritile::LevelReport::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "plot")
        return tritile::LevelPlot::Run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    return tritile::LevelTool(std::cout, std::cerr).Run(args);
}
