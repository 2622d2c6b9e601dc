#pragma once
// tritile-levels: checks layout texts, prints a layout's board graph and writes the development levels.
// main() only hands the arguments over, so tests drive every command through Run.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tritile {

class LevelTool {
  public:
    static constexpr int OK = 0;
    static constexpr int FAULTS = 1;  // a text is invalid, or a command could not finish
    static constexpr int USAGE = 2;   // a bad command line or a path that does not exist

    LevelTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    int Run(const std::vector<std::string>& args);

    // Every layout text (.txt or .json) under the paths, folders searched through; one line per fault.
    int Validate(const std::vector<std::filesystem::path>& paths);
    int Graph(const std::filesystem::path& file);
    // Writes DIR/Normal/1.txt ... and DIR/Daily/1.txt ..., each checked before it is written; with
    // keepGoing the levels are written even when one fails, to look at it.
    int Make(const std::filesystem::path& dataFileDir, bool keepGoing = false);
    // A top view of a layout: each cell shows the highest layer over it.
    int Show(const std::filesystem::path& file);

  private:
    int Usage(const std::string& problem);
    void CheckText(const std::filesystem::path& file, int& faults);
    void CheckFolder(const std::filesystem::path& folder, int& faults);

    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tritile
