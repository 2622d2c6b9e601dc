#include <iostream>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    return tritile::LevelTool(std::cout, std::cerr).Run({argv + 1, argv + argc});
}
