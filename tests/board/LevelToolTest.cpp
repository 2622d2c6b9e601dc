/*
 * Drives the level command-line tool in process and checks its exit codes, its output and its
 * error text. The fixture writes layout files into a scratch folder and passes argument lists to a
 * new tool that prints into two string streams. Both streams are emptied before each run, so an
 * assertion sees the text of the latest run alone. The last test leaves the tool aside and
 * measures boards built straight from layout text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LayoutText.h"
#include "TempDir.h"
#include "board/BoardGraph.h"
#include "tools/levels/BoardSpan.h"
#include "tools/levels/LevelTool.h"

using namespace tritile;
using namespace tritile::test;
namespace fs = std::filesystem;

namespace {

// Three tiles on one layer, so the count passes the multiple-of-three rule; tests that need a
// faulty file write their own text.
const std::string kValid = LayoutText({{{0, 0}, {0, 2}, {0, 4}}});

class LevelToolTest : public ::testing::Test {
  protected:
    // Parent folders are made on the way, so a test can name nested paths freely. Binary mode
    // keeps each "\n" one byte on every platform. The stream is a temporary that closes at the end
    // of its statement, so the file is complete before the tool reads it.
    fs::path Write(const std::string& relative, const std::string& text) {
        const fs::path file = dir_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    int Run(const std::vector<std::string>& args) {
        out_.str({});
        err_.str({});
        return LevelTool(out_, err_).Run(args);
    }

    // A folder of its own: test runs of other checkouts share the temporary directory.
    tritile::test::TempDir scratch_;
    // Initialised from scratch_, so it must stay declared after it: members are built in
    // declaration order.
    fs::path dir_ = scratch_.path();
    std::ostringstream out_, err_;
};

}  // namespace

TEST_F(LevelToolTest, ValidateExitsByWhatItFinds) {
    Write("good/1.txt", kValid);
    Write("good/2.txt", kValid);
    Write("good/notes.md", "not a layout");
    // Two tiles break the multiple-of-three rule. The layers follow four header lines; as the
    // messages expected below show, the second is the board width and the fourth the face count.
    Write("bad/1.txt", "n\n8\n9\n3\n" + LayerLine({{0, 0}, {0, 2}}));
    Write("gap/1.txt", kValid);
    Write("gap/3.txt", kValid);
    Write("nested/Normal/1.txt", kValid);
    Write("nested/Daily/1.json", "n\n8\n9\n0\n" + LayerLine({{0, 0}, {0, 2}, {0, 4}}));
    // Plain digits, but more than the game's float holds: the game would leave it and every later level out.
    Write("huge/1.txt", "n\n1" + std::string(39, '0') + "\n9\n3\n" + LayerLine({{0, 0}, {0, 2}, {0, 4}}));
    // Messages begin with the path as it was passed in, so arguments and expectations are built
    // from the same string.
    const std::string d = dir_.string();
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string out, err;
    };
    // Here out and err are fragments to search for, and an empty one matches any text. A missing
    // path outranks faults: bad together with none exits with USAGE, yet the fault in bad is still
    // printed. The huge width is 1 followed by 39 zeros, or 10^39, while a float ends near 3.4 x
    // 10^38.
    const Case cases[] = {
        {{"validate", d + "/good"}, LevelTool::OK, "", ""},
        {{"validate", d + "/good/1.txt", d + "/good/2.txt"}, LevelTool::OK, "", ""},
        {{"validate", d + "/bad"}, LevelTool::FAULTS, d + "/bad/1.txt: has 2 tiles, not a multiple of 3", ""},
        {{"validate", d + "/gap"}, LevelTool::FAULTS, d + "/gap: text 2 is missing", ""},
        {{"validate", d + "/nested"}, LevelTool::FAULTS, d + "/nested/Daily/1.json:4: face count \"0\"", ""},
        {{"validate", d + "/huge"}, LevelTool::FAULTS, d + "/huge/1.txt:2: board width \"1000", ""},
        {{"validate", d + "/good", d + "/none"}, LevelTool::USAGE, "", d + "/none: no such file or folder"},
        {{"validate", d + "/bad", d + "/none"}, LevelTool::USAGE, "not a multiple of 3", "no such file"},
        {{"validate"}, LevelTool::USAGE, "", "validate needs at least one PATH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(Run(c.args), c.exit);
        EXPECT_NE(out_.str().find(c.out), std::string::npos) << out_.str();
        EXPECT_NE(err_.str().find(c.err), std::string::npos) << err_.str();
        // The empty fragment above would accept any output, so silence on success needs this exact
        // comparison.
        if (c.exit == LevelTool::OK) {
            EXPECT_EQ(out_.str(), "");
        }
    }
}

TEST_F(LevelToolTest, GraphPrintsEveryPlaceWithNeighbourIndices) {
    // Indices follow the layout text: 0 to 2 are the first layer, 3 to 5 the second. The tile at
    // 5,5 overlaps all three below it, 5,7 overlaps only 4,6, and 16,0 touches none.
    const fs::path file = Write("1.txt", LayoutText({{{4, 4}, {4, 6}, {6, 4}}, {{5, 5}, {5, 7}, {16, 0}}}));
    ASSERT_EQ(Run({"graph", file.string()}), LevelTool::OK) << err_.str();
    const auto json = nlohmann::ordered_json::parse(out_.str());
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 6u);

    // The ordered JSON type keeps keys as they were written; the plain one would sort them and
    // hide a change of order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json[3].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Layer", "position", "X", "Y", "Z", "sorting", "isTileLocked",
                                              "Left", "Right", "Bottom", "Top"}));
    const auto& middle = json[3];  // row 5 column 5 of the second layer line
    EXPECT_EQ(middle["Layer"], 3);
    EXPECT_EQ(middle["Z"], 5);
    EXPECT_EQ(middle["X"], 5);
    EXPECT_EQ(middle["Y"], 5);
    // Worked out, sorting is 1607 and the position is -0.71 across and 7.71 up. The 0.06 is the
    // shift of one layer, to the left and upwards.
    EXPECT_EQ(middle["sorting"], 323 * 5 - 13 + 5);
    EXPECT_NEAR(middle["position"][0].get<double>(), 0.33 * 5 - 2.3 - 0.06, 1e-6);
    EXPECT_NEAR(middle["position"][1].get<double>(), 0.33 * 13 + 3.36 + 0.06, 1e-6);
    // Neighbours are indices into this same array, and each link must be seen from both ends: 3
    // lists 0, 1 and 2 below it, and 0 and 1 list 3 above them.
    EXPECT_EQ(middle["Bottom"], nlohmann::ordered_json({0, 1, 2}));
    EXPECT_EQ(middle["Right"], nlohmann::ordered_json({4}));
    EXPECT_EQ(json[4]["Left"], nlohmann::ordered_json({3}));
    EXPECT_EQ(json[0]["Top"], nlohmann::ordered_json({3}));
    EXPECT_EQ(json[1]["Top"], nlohmann::ordered_json({3, 4}));
    EXPECT_EQ(json[5]["isTileLocked"], true);
    // Place 0 has a tile on top and is still not locked, so the flag does not mean covered.
    EXPECT_EQ(json[0]["isTileLocked"], false);
}

TEST_F(LevelToolTest, GraphReportsWhatItCannotBuild) {
    // A layer line of the wrong length is a fault in the file; the error names the length found,
    // and no partial JSON may reach the output.
    const fs::path shortLine = Write("short.txt", "n\n8\n9\n3\n" + std::string(100, '1'));
    EXPECT_EQ(Run({"graph", shortLine.string()}), LevelTool::FAULTS);
    EXPECT_NE(err_.str().find("100 characters"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(Run({"graph", (dir_ / "none.txt").string()}), LevelTool::USAGE);
    EXPECT_NE(err_.str().find("no such file"), std::string::npos);
    // A header without layers is not a fault: it gives an empty array.
    const fs::path empty = Write("empty.txt", "n\n8\n9\n3\n");
    EXPECT_EQ(Run({"graph", empty.string()}), LevelTool::OK);
    EXPECT_EQ(out_.str(), "[]\n");
}

TEST_F(LevelToolTest, CommandLineFaultsAndHelp) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string fragment;  // in the output for help, in the errors otherwise
    };
    const Case cases[] = {
        {{}, LevelTool::USAGE, "no command"},
        {{"frobnicate"}, LevelTool::USAGE, "unknown command 'frobnicate'"},
        {{"graph"}, LevelTool::USAGE, "graph needs exactly one FILE"},
        {{"graph", "a", "b"}, LevelTool::USAGE, "graph needs exactly one FILE"},
        {{"make"}, LevelTool::USAGE, "make needs exactly one DIR"},
        {{"show"}, LevelTool::USAGE, "show needs exactly one FILE"},
        {{"--help"}, LevelTool::OK, "usage: tritile-levels COMMAND"},
        {{"validate", "--help"}, LevelTool::OK, "usage: tritile-levels validate PATH..."},
        {{"graph", "--help"}, LevelTool::OK, "usage: tritile-levels graph FILE"},
        {{"make", "--help"}, LevelTool::OK, "usage: tritile-levels make"},
        {{"show", "-h"}, LevelTool::OK, "usage: tritile-levels show FILE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.exit);
        // str() returns a copy, and binding it to a const reference keeps that copy alive to the
        // end of the loop body.
        const std::string& text = c.exit == LevelTool::OK ? out_.str() : err_.str();
        EXPECT_NE(text.find(c.fragment), std::string::npos) << text;
    }
}

TEST_F(LevelToolTest, MakeWritesValidLevelsAndDropsStaleOnes) {
    // This is a valid layout, so its removal cannot be due to its content. The readme shows that
    // other files in the folder are left alone.
    Write("Normal/999.txt", kValid);
    Write("Normal/readme.md", "kept");
    ASSERT_EQ(Run({"make", dir_.string()}), LevelTool::OK) << err_.str();
    EXPECT_FALSE(fs::exists(dir_ / "Normal/999.txt"));
    EXPECT_TRUE(fs::exists(dir_ / "Normal/readme.md"));
    // The test never writes to Daily, so a clean result also proves that make created it; a
    // missing folder would exit with USAGE.
    EXPECT_EQ(Run({"validate", (dir_ / "Normal").string(), (dir_ / "Daily").string()}), LevelTool::OK)
        << out_.str();
}

TEST(BoardSpan, CountsTilesCellsAndLayerShift) {
    struct Case {
        std::vector<tritile::test::Cells> layers;
        float across, down;
    };
    // Cells are row, then column. A grid step is 0.33 and a tile 0.66, so 4,4 with 6,5 spans 0.33
    // + 0.66 = 0.99 across and 0.66 + 0.66 = 1.32 down. In the last case the empty middle layer
    // still counts: two shifts of 0.06 add 0.12.
    const Case cases[] = {
        {{{{4, 4}}}, 0.66f, 0.66f},
        {{{{4, 4}, {4, 6}}}, 1.32f, 0.66f},
        {{{{4, 4}, {6, 5}}}, 0.99f, 1.32f},
        {{{{0, 0}, {18, 16}}}, 0.33f * 16 + 0.66f, 0.33f * 18 + 0.66f},
        {{{{4, 4}}, {}, {{5, 5}}}, 0.33f + 0.66f + 0.12f, 0.33f + 0.66f + 0.12f},
    };
    for (const Case& c : cases) {
        const BoardSpan span = BoardSpan::Of(BoardGraph::Build(LayoutText(c.layers)));
        EXPECT_NEAR(span.across, c.across, 1e-5f);
        EXPECT_NEAR(span.down, c.down, 1e-5f);
    }
    // Each limit is exceeded alone while the other side stays small, and the exact limits still
    // fit. The extra parentheses keep the macro from splitting its argument at the comma inside
    // the braces.
    EXPECT_FALSE((BoardSpan{5.51f, 1}.Fits()));
    EXPECT_FALSE((BoardSpan{1, 6.51f}.Fits()));
    EXPECT_TRUE((BoardSpan{5.5f, 6.5f}.Fits()));
}
