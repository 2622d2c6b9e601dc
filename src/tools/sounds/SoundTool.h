#pragma once
// tritile-sounds OUTDIR [NAME...]: synthesises the game's sounds into OUTDIR as NAME.wav, every one of them
// unless names are given. main() only hands the arguments over, so tests drive it through Run.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tritile {

class SoundTool {
  public:
    static constexpr int OK = 0;
    static constexpr int FAULTS = 1;  // a file could not be written
    static constexpr int USAGE = 2;   // no folder, or a name that is not in the catalog

    SoundTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    int Run(const std::vector<std::string>& args);

  private:
    int Usage(const std::string& problem);

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tritile
