/*
 * Passes the arguments, without the program name, to SoundTool and returns its exit code to the
 * shell.
 */
#include <iostream>

#include "tools/sounds/SoundTool.h"

int main(int argc, char** argv) {
    return tritile::SoundTool(std::cout, std::cerr).Run({argv + 1, argv + argc});
}
