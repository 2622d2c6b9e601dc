// The checked-in development levels: valid, finger-sized on a phone, symmetric, growing, and the same as the
// level tool makes them now.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "board/BoardGraph.h"
#include "board/LayoutLines.h"
#include "board/TileDataContainer.h"
#include "tools/levels/BoardSpan.h"
#include "tools/levels/LevelTool.h"

using namespace tritile;
namespace fs = std::filesystem;

namespace {

const fs::path kDataFile = fs::path(TRITILE_SOURCE_DIR) / "assets" / "DataFile";

// Binary mode keeps line endings as they are stored, which the byte comparison below relies on. A
// file that cannot be opened reads as an empty string, not as an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Level {
    std::string name;
    std::string text;
    BoardGraph graph;
    int faces = 0;
};

// Counts up from 1 and stops at the first number without a file, so a gap hides what follows: with
// 1.txt, 2.txt and 4.txt the result has two levels. A missing folder gives an empty list.
std::vector<Level> Levels(const char* folder) {
    std::vector<Level> levels;
    for (int n = 1; fs::exists(kDataFile / folder / (std::to_string(n) + ".txt")); ++n) {
        Level level;
        level.name = std::string(folder) + "/" + std::to_string(n);
        level.text = Read(kDataFile / folder / (std::to_string(n) + ".txt"));
        level.graph = BoardGraph::Build(level.text);
        // The face count is the fourth line that Split returns. at() and stoi throw on a text too
        // short or not numeric, which fails the calling test.
        level.faces = std::stoi(std::string(LayoutLines::Split(level.text).at(3).text));
        levels.push_back(std::move(level));
    }
    return levels;
}

// Counts distinct Z values, so the result does not depend on the number the lowest layer starts
// at, and an empty layer adds nothing.
int Layers(const BoardGraph& graph) {
    std::set<int> z;
    for (const GridPosition& p : graph) z.insert(p.Z);
    return static_cast<int>(z.size());
}

}  // namespace

TEST(DevelopmentLevels, PassTheValidator) {
    std::ostringstream out, err;
    EXPECT_EQ(LevelTool(out, err).Validate({kDataFile / "Normal", kDataFile / "Daily"}), LevelTool::OK)
        << out.str() << err.str();
}

TEST(DevelopmentLevels, AreWhatTheLevelToolMakes) {
    const fs::path dir = fs::path(::testing::TempDir()) / "levels_made";
    // Files left by an earlier run would be counted and compared as if the tool had just made
    // them.
    fs::remove_all(dir);
    std::ostringstream out, err;
    ASSERT_EQ(LevelTool(out, err).Make(dir), LevelTool::OK) << err.str();
    for (const char* folder : {"Normal", "Daily"}) {
        std::size_t made = 0;
        for (const auto& entry : fs::directory_iterator(dir / folder)) {
            ++made;
            const fs::path checkedIn = kDataFile / folder / entry.path().filename();
            // The comparison sits inside EXPECT_TRUE so that a failure prints the path and not
            // both whole texts.
            EXPECT_TRUE(Read(entry.path()) == Read(checkedIn))
                << checkedIn << " is stale: run tritile-levels make";
        }
        // The loop sees only what the tool made. The count also catches a checked-in level that
        // the tool no longer makes.
        EXPECT_EQ(made, Levels(folder).size()) << folder;
    }
    fs::remove_all(dir);
}

TEST(DevelopmentLevels, FitAPhoneAndStaySymmetric) {
    for (const char* folder : {"Normal", "Daily"}) {
        for (const Level& level : Levels(folder)) {
            SCOPED_TRACE(level.name);
            const BoardSpan span = BoardSpan::Of(level.graph);
            EXPECT_TRUE(span.Fits()) << span.across << " x " << span.down;

            int minX = 99, maxX = -99;
            std::set<std::tuple<int, int, int>> tiles;
            for (const GridPosition& p : level.graph) {
                minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
                tiles.insert({p.Z, p.Y, p.X});
            }
            // The mirror axis comes from the outermost columns of all layers together, so every
            // layer shares it. With columns 2 to 10, a tile in column 3 needs one in column 9 of
            // the same row and layer.
            for (const auto& [z, y, x] : tiles) EXPECT_TRUE(tiles.contains({z, y, minX + maxX - x}));

            // Nothing floats: every tile above the first layer rests on the one below.
            const int lowest = level.graph[0].Z;
            for (const GridPosition& p : level.graph) {
                if (p.Z != lowest) {
                    EXPECT_FALSE(p.Bottom.empty()) << p.Z << " " << p.Y << " " << p.X;
                }
            }
            // Each face needs at least one three: 6 faces ask for 18 tiles or more.
            EXPECT_LE(level.faces * 3, static_cast<int>(level.graph.size()));
        }
    }
}

TEST(DevelopmentLevels, TheCampaignStartsSmallAndVariesInShapeHeightAndSize) {
    const std::vector<Level> normal = Levels("Normal");
    // An assertion, because front() and the loop over the first twenty need these levels to exist.
    ASSERT_GE(normal.size(), 200u);
    EXPECT_GE(Levels("Daily").size(), 60u);
    EXPECT_EQ(normal.front().graph.size(), 9u);
    EXPECT_EQ(Layers(normal.front().graph), 1);
    EXPECT_EQ(normal.front().faces, 3);
    std::set<int> heights;
    std::set<std::string> looks;
    std::size_t smallest = 999, largest = 0;
    for (const Level& level : normal) {
        heights.insert(Layers(level.graph));
        EXPECT_LE(level.faces, static_cast<int>(TileDataContainer::GameFaces().size())) << level.name;
        std::string look = std::string(LayoutLines::Split(level.text).at(0).text);
        // Size words are dropped so that the little, plain and great forms of one shape count as a
        // single look.
        for (const char* size : {"Little ", "Great "})
            if (look.starts_with(size)) look = look.substr(std::string(size).size());
        looks.insert(look);
        smallest = std::min(smallest, level.graph.size()), largest = std::max(largest, level.graph.size());
    }
    // Equality works both ways: each height from 1 to 8 occurs, and no level is higher.
    EXPECT_EQ(heights, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GE(looks.size(), 40u);
    EXPECT_LE(smallest, 15u);
    EXPECT_GE(largest, 250u);
    // The first twenty stay low, so the early levels teach rather than test.
    for (std::size_t i = 0; i < 20; ++i) EXPECT_LE(Layers(normal[i].graph), 3) << normal[i].name;
}
