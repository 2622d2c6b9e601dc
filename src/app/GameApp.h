#pragma once
// One run of the game, in three steps: the services (ProgramServices), the scene (RunScene), the frames
// (FrameLoop).
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace tritile {

class GameApp {
  public:
    // Exit statuses: 0 after a normal quit, 1 when SDL cannot start, 2 for bad input (options, folders).
    static int Main(int argc, char** argv);
    static int Run(const CommandLine& options);
};

// The assets folder: the one given, else `assets` next to the executable, else the source tree's.
std::string ResolveAssetsDir(const std::string& given, const std::string& executable);

}  // namespace tritile
