/*
 * Runs small layout texts through the layout validator and compares the faults it returns, each a
 * line number and a message. Valid texts must give no fault; faulty ones are matched by line and
 * by a piece of the message, and further tests hold the number and order of faults, the escaping
 * of odd bytes and the length of the log summary. The last test checks the names of a folder's
 * texts instead of their content. Layer lines are grids of 17 columns and 19 rows, and a tile
 * covers two by two cells from its marked one.
 */
#include <gtest/gtest.h>

#include "LayoutText.h"
#include "board/LayoutValidator.h"
#include "board/ParseLayout.h"

using namespace tritile;
using namespace tritile::test;

namespace {
// The most faces a text may ask for: "30" is accepted below and "31" is a fault.
constexpr int kFaces = 30;
// Three tiles two columns apart touch without overlapping, and three is the smallest valid tile
// count, so a text built on this row has only the faults its test adds.
const Cells kRow = {{0, 0}, {0, 2}, {0, 4}};

// Gives an empty string for no faults, so a comparison with "" also prints whatever was found.
std::string Describe(const std::vector<LayoutFault>& faults) {
    std::string out;
    for (const LayoutFault& f : faults) out += std::to_string(f.line) + ": " + f.message + "\n";
    return out;
}
}  // namespace

TEST(LayoutValidator, AcceptsValidTexts) {
    const std::string texts[] = {
        LayoutText({kRow}),
        LayoutText({kRow, {}, {{1, 1}, {1, 3}, {3, 1}}}, "30"),
        "name\n7.5\n9\n1\n\n" + LayerLine(kRow) + "\n\n",  // blank lines among and after the layers
        "n\n8\n9\n3\n" + LayerLine(kRow) + "0000xyz\n",    // text past the grid is not read
        "n\n340282346638528859811704183484516925440\n9\n3\n" + LayerLine(kRow),  // the largest float
        "n\n8\n0." + std::string(40, '0') + "1\n3\n" + LayerLine(kRow),          // tiny, yet not 0
        LayoutText({{{0, 0}, {0, 2}, {2, 1}, {16, 15}, {17, 13}, {18, 0}}}),     // touching, not overlapping
    };
    for (const std::string& text : texts) EXPECT_EQ(Describe(LayoutValidator::Check(text, kFaces)), "");
}

TEST(LayoutValidator, ReportsEachFaultWithItsLine) {
    struct Case {
        std::string text;
        int line;
        std::string fragment;
    };
    const std::string row = LayerLine(kRow);
    // Sizes are judged by the float they become. Forty zeros after the point give 1e-41, which a
    // float still holds and the test above accepts; sixty give 1e-61, which turns into 0 and is
    // refused.
    const Case cases[] = {
        {"name\n8\n9\n3\n", 0, "needs at least 5"},
        {"", 0, "has 0 non-empty lines"},
        {"n\nwide\n9\n3\n" + row, 2, "board width \"wide\""},
        {"n\n8\n-9\n3\n" + row, 3, "board height \"-9\""},
        {"n\n8\n0\n3\n" + row, 3, "not a positive decimal"},
        {"n\n8\n9.\n3\n" + row, 3, "board height"},
        {"n\n8\n9\n0\n" + row, 4, "from 1 to 30"},
        {"n\n8\n9\n31\n" + row, 4, "face count \"31\""},
        {"n\n8\n9\n2.5\n" + row, 4, "face count"},
        {"n\n8\n9\n99999999999\n" + row, 4, "face count"},
        {"n\n8\n9\n3\n" + row.substr(0, 322), 5, "layer 2: has 322 characters"},
        {"n\n8\n9\n3\n\n" + row + "\n\n" + row + "1", 8, "layer 3: a tile at character 324"},
        {LayoutText({{{0, 0}, {0, 2}}}), 0, "has 2 tiles, not a multiple of 3"},
        {LayoutText({{}, {}}), 0, "has no tiles"},
        {LayoutText({{{4, 4}, {5, 5}, {9, 9}}}), 5, "tiles at row 4 column 4 and row 5 column 5 overlap"},
        {LayoutText({kRow, {{4, 4}, {4, 5}, {9, 9}}}), 6,
         "layer 3: tiles at row 4 column 4 and row 4 column 5"},
        {LayoutText({{{4, 4}, {5, 3}, {9, 9}}}), 5, "row 4 column 4 and row 5 column 3 overlap"},
        {"n\r\n8\n9\n3\n" + row, 1, "carriage return"},
        // Too large for the float the game reads it into, though written in plain digits.
        {"n\n1" + std::string(39, '0') + "\n9\n3\n" + row, 2,
         "board width \"1" + std::string(39, '0') + "\" is too large"},
        {"n\n8\n0." + std::string(60, '0') + "1\n3\n" + row, 3, "board height \"0.000"},
        {"n\n340282356779733661637539395458142568448\n9\n3\n" + row, 2, "is too large"},  // rounds past it
        // A reader counting every line would take the name for the width.
        {"\nn\n8\n9\n3\n" + row, 1, "blank line"},
        {"n\n8\n\n9\n3\n" + row, 3, "blank line"},
    };
    for (const Case& c : cases) {
        const std::vector<LayoutFault> faults = LayoutValidator::Check(c.text, kFaces);
        SCOPED_TRACE(c.fragment + "\n" + Describe(faults));
        // The expected fault only has to be among those reported; the trace lists them all if it
        // is not.
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
            return f.line == c.line && f.message.find(c.fragment) != std::string::npos;
        });
        EXPECT_TRUE(found);
    }
}

TEST(LayoutValidator, FaultsShowTheTextsBytesEscapedAndCut) {
    const std::string row = LayerLine(kRow);
    struct Case {
        std::string text;
        std::string fragment;
    };
    // Control and high bytes appear as escapes, and a quote or backslash gains a backslash, so the
    // end of the quoted value stays clear. A value of 5000 letters is cut to 40 and three dots.
    const Case cases[] = {
        {"n\n\x1b[2J\n9\n3\n" + row, "board width \"\\x1b[2J\""},
        {"n\n8\n9\n\"\\\t\xff\n" + row, "face count \"\\\"\\\\\\t\\xff\""},
        {"n\n" + std::string(5000, 'w') + "\n9\n3\n" + row,
         "board width \"" + std::string(40, 'w') + "...\""},
    };
    for (const Case& c : cases) {
        const std::string faults = Describe(LayoutValidator::Check(c.text, kFaces));
        EXPECT_NE(faults.find(c.fragment), std::string::npos) << faults;
        EXPECT_LT(faults.size(), 200u);
    }
    // Whatever byte a line holds, the message holds printable characters only.
    for (int byte = 0; byte < 256; ++byte) {
        // The sized constructor keeps the zero byte, which would end a literal. Some bytes leave
        // the text valid, such as a digit making the width 80, and then there is no message to
        // look at.
        const std::string text = "n\n8" + std::string(1, static_cast<char>(byte)) + "\n9\n3\n" + row;
        for (const LayoutFault& fault : LayoutValidator::Check(text, kFaces))
            for (const char ch : fault.message)
                EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "byte " << byte << ": " << fault.message;
    }
}

TEST(LayoutValidator, TheLogLineOfALayoutFullOfFaultsStaysShort) {
    // Each mark overlaps its neighbours, diagonal ones too: 304 pairs side by side, 306 one above
    // the other and 576 diagonal make 1186, well over the 1000 asked for.
    const std::string full = "n\n8\n9\n3\n" + std::string(323, '1') + "\n";
    const std::vector<LayoutFault> faults = LayoutValidator::Check(full, kFaces);
    ASSERT_GT(faults.size(), 1000u);
    const std::string line = DescribeFaults(faults);
    EXPECT_LT(line.size(), 400u) << line;
    EXPECT_NE(line.find("line 5: layer 2: tiles at row 0 column 0 and row 0 column 1 overlap; "),
              std::string::npos);
    // The summary spells out five faults and only counts the rest.
    EXPECT_NE(line.find("; and " + std::to_string(faults.size() - 5) + " more"), std::string::npos) << line;
}

TEST(LayoutValidator, ReportsEveryFaultOfATextOnce) {
    const std::string text =
        "n\nx\n9\n0\n" + LayerLine({{0, 0}, {1, 1}}) + "\n" + LayerLine({{4, 4}, {4, 5}});
    const std::vector<LayoutFault> faults = LayoutValidator::Check(text, kFaces);
    // A bad header line does not stop the layer checks. Faults come in line order, with those of
    // the whole text last.
    ASSERT_EQ(faults.size(), 5u) << Describe(faults);
    EXPECT_EQ(faults[0].line, 2);
    EXPECT_EQ(faults[1].line, 4);
    EXPECT_EQ(faults[2].line, 5);
    EXPECT_EQ(faults[3].line, 6);
    EXPECT_EQ(faults[4].line, 0);  // four tiles
}

TEST(LayoutValidator, FolderTextsRunFromOneWithoutGaps) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> fragments;
    };
    // Names may come in any order, and an empty folder is fine. A gap gives one fault however wide
    // it is, so a name as large as 2147483647 adds one range and not a fault for each missing
    // number.
    const Case cases[] = {
        {{}, {}},
        {{"2", "1", "3"}, {}},
        {{"1", "3", "5"}, {"text 2 is missing", "text 4 is missing"}},
        {{"2"}, {"text 1 is missing"}},
        {{"1", "5", "2147483647"}, {"texts 2 to 4 are missing", "texts 6 to 2147483646 are missing"}},
        {{"1", "1", "2"}, {"more than one text is named 1"}},
        {{"1", "01", "x", "-2", "2b", ""},
         {"\"01\" is not", "\"x\" is not", "\"-2\" is not", "\"2b\" is not", "\"\" is not"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = LayoutValidator::CheckNames(c.names);
        // Equal counts rule out extra faults, and the loop below also fixes their order.
        ASSERT_EQ(faults.size(), c.fragments.size());
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(faults[i].find(c.fragments[i]), std::string::npos) << faults[i];
    }
}
