/*
 * Runs the level commands that check layout texts, print a board graph, write the planned levels
 * and draw a top view. Run picks the command from the first argument and hands the rest to one
 * method, whose return value is the exit code. Results go to out_ and usage errors to err_;
 * validate counts its faults through one counter passed down the folder tree, while make checks
 * every planned text in memory before it touches the disk.
 */
#include "tools/levels/LevelTool.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "board/BoardGraph.h"
#include "board/LayoutValidator.h"
#include "board/LevelNumber.h"
#include "board/TileDataContainer.h"
#include "tools/levels/BoardSpan.h"
#include "tools/levels/GraphJson.h"
#include "tools/levels/LevelPlan.h"

namespace tritile {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: tritile-levels COMMAND ...\n"
    "  validate PATH...  check every layout text in the files and folders given\n"
    "  graph FILE        print the board graph of one layout as JSON\n"
    "  make DIR          write the development levels to DIR/Normal and DIR/Daily\n"
    "  show FILE         print a top view of one layout\n"
    "  report ...        play every level with the bot and print how it fared\n"
    "  plot OUT REPORT.. draw the difficulty curve from report files as a PNG\n"
    "Run 'tritile-levels COMMAND --help' for one command.\n";

// Validate and CheckText produce the exit codes and the line format described here, so a change
// there has to be carried over to this text.
constexpr const char* kValidateHelp =
    "usage: tritile-levels validate PATH...\n"
    "Checks each layout text (.txt or .json) in the files and folders given, folders searched through.\n"
    "Prints one line per fault: FILE:LINE: FAULT (no line for a fault of the whole text); the texts of a\n"
    "folder must be named 1 to N. Exits 0 when every text is valid, 1 when one is not, 2 when a path does\n"
    "not exist.\n";

constexpr const char* kGraphHelp =
    "usage: tritile-levels graph FILE\n"
    "Prints the board graph the game builds from the layout: a JSON array in creation order, one object\n"
    "per place with Layer, position, X, Y, Z, sorting, isTileLocked and the Left, Right, Bottom and Top\n"
    "neighbours as indices into the array. Exits 1 when the graph cannot be built, 2 when FILE is missing.\n";

constexpr const char* kMakeHelp =
    "usage: tritile-levels make [--keep-going] DIR\n"
    "Writes the development levels: DIR/Normal/1.txt ... and DIR/Daily/1.txt ...; each is checked first,\n"
    "and nothing is written when one fails (with --keep-going everything is written, to look at).\n"
    "Numbered texts past the last level are removed.\n";

constexpr const char* kShowHelp =
    "usage: tritile-levels show FILE\n"
    "Prints a top view of the layout: every cell shows the highest layer over it (1 = lowest).\n";

// The comparison is exact, so on a folder walk a file ending in .TXT is passed over. A file named
// directly on the command line is checked whatever its extension.
bool IsText(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".txt" || ext == ".json";
}

// Binary mode hands the bytes on unchanged, line endings included. An empty file gives an empty
// string; nullopt means it could not be opened or read.
std::optional<std::string> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// Numbered names in number order, the rest after them by name.
bool NameOrder(const fs::path& a, const fs::path& b) {
    // The first member is false for numbered names, which puts them ahead. Comparing the number as
    // an int places 2 before 10, and the file name settles ties such as 3.json and 3.txt.
    auto key = [](const fs::path& p) {
        const std::optional<int> number = LevelNumber(p.stem().string());
        return std::make_tuple(!number, number.value_or(0), p.filename().string());
    };
    return key(a) < key(b);
}

int FaceCount() {
    return static_cast<int>(TileDataContainer::GameFaces().size());
}

// Looks at every position, so a flag may stand before or after the other arguments.
bool Wants(const std::vector<std::string>& args, const char* flag) {
    return std::find(args.begin(), args.end(), flag) != args.end();
}

}  // namespace

int LevelTool::Run(const std::vector<std::string>& args) {
    if (args.empty()) return Usage("no command");
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Worked out before arguments are counted, so asking for help works without a PATH or DIR and
    // starts nothing.
    const bool help = Wants(rest, "--help") || Wants(rest, "-h");
    if (command == "--help" || command == "-h" || command == "help") {
        out_ << kUsage;
        return OK;
    }
    if (command == "validate") {
        if (help) return out_ << kValidateHelp, OK;
        if (rest.empty()) return Usage("validate needs at least one PATH");
        return Validate({rest.begin(), rest.end()});
    }
    if (command == "make") {
        if (help) return out_ << kMakeHelp, OK;
        const bool keepGoing = Wants(rest, "--keep-going");
        std::vector<std::string> dirs;
        // Whatever is not the flag counts as a DIR, so a mistyped option beside a real folder
        // makes two and ends in the usage error instead of writing anything.
        for (const std::string& arg : rest)
            if (arg != "--keep-going") dirs.push_back(arg);
        if (dirs.size() != 1) return Usage("make needs exactly one DIR");
        return Make(dirs[0], keepGoing);
    }
    if (command == "graph" || command == "show") {
        const char* text = command == "graph" ? kGraphHelp : command == "make" ? kMakeHelp : kShowHelp;
        if (help) return out_ << text, OK;
        if (rest.size() != 1)
            return Usage(command + " needs exactly one " + (command == "make" ? "DIR" : "FILE"));
        if (command == "graph") return Graph(rest[0]);
        if (command == "make") return Make(rest[0]);
        return Show(rest[0]);
    }
    return Usage("unknown command '" + command + "'");
}

// Returns the exit code as well as printing, so callers can report and leave in one statement.
int LevelTool::Usage(const std::string& problem) {
    err_ << "tritile-levels: " << problem << "\n" << kUsage;
    return USAGE;
}

// Adds to the caller's counter rather than returning a result, so one total runs through files and
// nested folders. An unreadable file counts as one fault and the run carries on with the next.
void LevelTool::CheckText(const fs::path& file, int& faults) {
    const std::optional<std::string> text = Read(file);
    if (!text) {
        out_ << file.string() << ": cannot be read\n";
        ++faults;
        return;
    }
    for (const LayoutFault& fault : LayoutValidator::Check(*text, FaceCount())) {
        out_ << file.string() << ":";
        if (fault.line > 0) out_ << fault.line << ":";
        out_ << " " << fault.message << "\n";
        ++faults;
    }
}

void LevelTool::CheckFolder(const fs::path& folder, int& faults) {
    // Entries are gathered first because a directory is listed in no set order; sorting makes the
    // output the same from run to run.
    std::vector<fs::path> texts, folders;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(ec) && IsText(entry.path())) {
            texts.push_back(entry.path());
        }
    }
    // A folder that cannot be opened yields no entries but sets ec, which tells it apart from an
    // empty one.
    if (ec) {
        out_ << folder.string() << ": cannot be read\n";
        ++faults;
        return;
    }
    std::sort(texts.begin(), texts.end(), NameOrder);
    std::sort(folders.begin(), folders.end());
    // Names are checked per folder, so Normal and Daily can each count from 1. The stem drops the
    // extension: 1.txt and 1.json both hand over "1".
    std::vector<std::string> names;
    for (const fs::path& text : texts) names.push_back(text.stem().string());
    for (const std::string& fault : LayoutValidator::CheckNames(names)) {
        out_ << folder.string() << ": " << fault << "\n";
        ++faults;
    }
    for (const fs::path& text : texts) CheckText(text, faults);
    // Subfolders come last, which keeps a folder's own faults together in the output.
    for (const fs::path& sub : folders) CheckFolder(sub, faults);
}

// A missing path does not stop the run: the remaining paths are still checked and their faults
// printed. At the end it outweighs any faults, so USAGE comes back even when the other texts had
// some.
int LevelTool::Validate(const std::vector<fs::path>& paths) {
    int faults = 0;
    bool missing = false;
    for (const fs::path& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            CheckFolder(path, faults);
        } else if (fs::exists(path, ec)) {
            CheckText(path, faults);
        } else {
            err_ << path.string() << ": no such file or folder\n";
            missing = true;
        }
    }
    if (missing) return USAGE;
    return faults == 0 ? OK : FAULTS;
}

// A path that is not a regular file is a usage error; one that cannot be read or built into a
// graph is a fault of the file. The graph is dumped only after ok() has passed.
int LevelTool::Graph(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err_ << file.string() << ": no such file\n";
        return USAGE;
    }
    const std::optional<std::string> text = Read(file);
    if (!text) {
        err_ << file.string() << ": cannot be read\n";
        return FAULTS;
    }
    const BoardGraph graph = BoardGraph::Build(*text);
    if (!graph.ok()) {
        err_ << file.string() << ": " << graph.error() << "\n";
        return FAULTS;
    }
    out_ << GraphJson::Dump(graph);
    return OK;
}

int LevelTool::Make(const fs::path& dataFileDir, bool keepGoing) {
    struct Set {
        const char* folder;
        std::vector<LevelSketch> levels;
    };
    // The order matters later: texts[s] is filled in step with sets[s], and texts[s][i] becomes
    // file i + 1.
    const Set sets[] = {{"Normal", LevelPlan::Normal()}, {"Daily", LevelPlan::Daily()}};

    // Everything is checked before anything is written, so a bad plan leaves the old texts alone.
    std::vector<std::vector<std::string>> texts;
    bool failed = false;
    for (const Set& set : sets) {
        texts.emplace_back();
        for (std::size_t i = 0; i < set.levels.size(); ++i) {
            // The finished text is checked, not the sketch, so what passes here is exactly what
            // gets written below.
            const std::string text = set.levels[i].Text();
            const std::string where = std::string(set.folder) + "/" + std::to_string(i + 1) + ".txt";
            for (const LayoutFault& fault : LayoutValidator::Check(text, FaceCount())) {
                err_ << where << ": " << fault.message << "\n";
                failed = true;
            }
            // The size limit is a separate test on the built graph, and either test alone is
            // enough to fail the level. All levels are gone through, so one run lists every
            // problem.
            const BoardSpan span = BoardSpan::Of(BoardGraph::Build(text));
            if (!span.Fits()) {
                err_ << where << ": board spans " << span.across << " x " << span.down << ", more than "
                     << BoardSpan::MAX_ACROSS << " x " << BoardSpan::MAX_DOWN << "\n";
                failed = true;
            }
            texts.back().push_back(text);
        }
    }
    if (failed && !keepGoing) return FAULTS;

    for (std::size_t s = 0; s < std::size(sets); ++s) {
        const fs::path folder = dataFileDir / sets[s].folder;
        std::error_code ec;
        // The error is not looked at here; a folder that could not be made shows up when a text in
        // it fails to open.
        fs::create_directories(folder, ec);
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const fs::path& file = entry.path();
            const std::optional<int> number = LevelNumber(file.stem().string());
            // Clears what a longer plan left behind, which would otherwise stay as extra levels:
            // with 50 texts, 51.txt goes and 50.txt is overwritten below. Files without a number
            // or with another extension are kept.
            if (file.extension() == ".txt" && number && static_cast<std::size_t>(*number) > texts[s].size())
                fs::remove(file, ec);
        }
        for (std::size_t i = 0; i < texts[s].size(); ++i) {
            const fs::path file = folder / (std::to_string(i + 1) + ".txt");
            // Binary mode keeps the line ends as plain newlines on every platform.
            std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
            outFile << texts[s][i];
            // Flushing pushes the buffered bytes out now, so a full disk is noticed here; a failed
            // open ends up here too. Texts written before the failure stay in place.
            if (!outFile.flush()) {
                err_ << file.string() << ": cannot be written\n";
                return FAULTS;
            }
        }
        out_ << "wrote " << texts[s].size() << " levels to " << folder.string() << "\n";
    }
    // Even with keepGoing the faults decide the exit code, so a script can tell that the written
    // levels are not all valid.
    return failed ? FAULTS : OK;
}

int LevelTool::Show(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        err_ << file.string() << ": no such file\n";
        return USAGE;
    }
    const BoardGraph graph = BoardGraph::Build(Read(file).value_or(""));
    if (!graph.ok()) {
        err_ << file.string() << ": " << graph.error() << "\n";
        return FAULTS;
    }
    // One cell more each way, because a tile starting in the last row or column reaches one cell
    // past it.
    constexpr int kRows = BoardGraph::GRID_WIDTH + 1, kColumns = BoardGraph::GRID_HEIGHT + 1;
    std::vector<std::string> view(kRows, std::string(kColumns, '.'));
    // Takes the first place as the lowest layer, so the marks depend on the graph listing its
    // places from the bottom up.
    int lowest = graph.empty() ? 0 : graph[0].Z, highest = lowest;
    for (const GridPosition& p : graph) {
        highest = std::max(highest, p.Z);
        const int layer = p.Z - lowest;
        // Layer 0 is drawn as 1, layer 8 as 9 and layer 9 as a.
        const char mark = static_cast<char>(layer < 9 ? '1' + layer : 'a' + layer - 9);
        // Fills the tile's four cells over whatever was there. Nothing compares heights, so the
        // top view comes out right because higher places follow lower ones.
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 2; ++dc)
                view[static_cast<std::size_t>(p.Y + dr)][static_cast<std::size_t>(p.X + dc)] = mark;
    }
    for (const std::string& row : view) out_ << row << "\n";
    const BoardSpan span = BoardSpan::Of(graph);
    // Counts from the Z range: 0 to 4 makes 5 layers. An oversized board is only remarked on, and
    // the command still returns OK.
    out_ << graph.size() << " tiles, " << (graph.empty() ? 0 : highest - lowest + 1) << " layers, span "
         << span.across << " x " << span.down << (span.Fits() ? "" : " (too big)") << "\n";
    return OK;
}

}  // namespace tritile
