#pragma once
// Where the save lives: the directory given on the command line, else $XDG_DATA_HOME/tritile, else
// ~/.local/share/tritile. The directory is created if needed and must be writable.
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/platform/Result.h"

namespace tritile {

// Reads an environment variable; null when unset. Injected so tests need not change the process environment;
// an empty lookup reads the process environment.
using EnvironmentLookup = std::function<const char*(const char*)>;

Result<std::filesystem::path> ResolveDataDirectory(const std::string& explicitPath,
                                                   const EnvironmentLookup& env = {});

// Creates `dir` with its parents and checks that files can be written in it. Returns the reason it cannot,
// naming the directory, or "" when it is ready.
std::string PrepareWritableDirectory(const std::filesystem::path& dir);

}  // namespace tritile
