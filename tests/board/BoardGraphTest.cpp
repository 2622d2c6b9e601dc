/*
 * Builds small boards from layout text and checks the places, their order, their links and the
 * mark for a free place. Tiles are given as {row, column} per layer; Build turns them into one
 * ordered run of GridPosition, whose Left, Right, Top and Bottom lists hold addresses of other
 * places in the same graph. Tests look places up by coordinates, or by index where the creation
 * order is known. A second, slower statement of the linking rule checks the graph on a dense
 * random board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "LayoutText.h"
#include "board/BoardGraph.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Gives the address of the graph's own element, so that it can be looked for in the link lists.
const GridPosition* Find(const BoardGraph& graph, int z, int row, int column) {
    for (const GridPosition& p : graph)
        if (p.Z == z && p.Y == row && p.X == column) return &p;
    return nullptr;
}

bool Holds(const std::vector<GridPosition*>& list, const GridPosition* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The linking rule written as the plain scan over every earlier place, to check the graph against.
struct Links {
    std::vector<std::vector<std::size_t>> left, right, bottom, top;
};
// Each pair is visited once, with v the earlier place, and both ends are recorded together. An
// earlier place can still lie to the right, as row 5, column 6 comes before row 6, column 4; hence
// the second side check. Layers need no mirrored check, since an earlier place is never on a
// higher one. Indices enter each list in rising order.
Links ScanLinks(const BoardGraph& graph) {
    const std::size_t n = graph.size();
    Links links{std::vector<std::vector<std::size_t>>(n), std::vector<std::vector<std::size_t>>(n),
                std::vector<std::vector<std::size_t>>(n), std::vector<std::vector<std::size_t>>(n)};
    for (std::size_t p = 0; p < n; ++p) {
        const GridPosition& P = graph[p];
        for (std::size_t v = 0; v < p; ++v) {
            const GridPosition& V = graph[v];
            if (P.X - V.X == 2 && V.Z == P.Z && std::abs(V.Y - P.Y) < 2) {
                links.left[p].push_back(v);
                links.right[v].push_back(p);
            }
            if (V.X - P.X == 2 && V.Z == P.Z && std::abs(V.Y - P.Y) < 2) {
                links.right[p].push_back(v);
                links.left[v].push_back(p);
            }
            if (std::abs(V.X - P.X) <= 1 && std::abs(V.Y - P.Y) <= 1 && P.Z - V.Z == 1) {
                links.bottom[p].push_back(v);
                links.top[v].push_back(p);
            }
        }
    }
    return links;
}

// Addresses differ between two graphs, but the indices of matching places do not, so lists can be
// compared across graphs or with plain numbers.
std::vector<std::size_t> Indices(const BoardGraph& graph, const std::vector<GridPosition*>& list) {
    std::vector<std::size_t> out;
    for (const GridPosition* p : list) out.push_back(graph.IndexOf(*p));
    return out;
}

}  // namespace

TEST(BoardGraph, GivesTheWorkedValues) {
    const BoardGraph graph = BoardGraph::Build(LayoutText({{{0, 0}, {18, 0}}, {{18, 16}}}));
    ASSERT_TRUE(graph.ok());
    ASSERT_EQ(graph.size(), 3u);

    struct Expected {
        int layer, z, row, column, sorting;
        float x, y;
    };
    // Z counts the non-blank lines from 0, so the first layer line after four header lines is 4,
    // and Layer is two less. Eighteen rows down adds 18 to sorting and takes 5.94 from y, 0.33 a
    // row. At the same row one layer higher, y gains 0.06.
    const Expected expected[] = {{2, 4, 0, 0, 1274, -2.3f, 9.3f},
                                 {2, 4, 18, 0, 1292, -2.3f, 3.36f},
                                 {3, 5, 18, 16, 1631, 2.92f, 3.42f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GridPosition& p = graph[i];
        EXPECT_EQ(p.Layer, expected[i].layer);
        EXPECT_EQ(p.Z, expected[i].z);
        EXPECT_EQ(p.Y, expected[i].row);
        EXPECT_EQ(p.X, expected[i].column);
        EXPECT_EQ(p.sorting, expected[i].sorting);
        EXPECT_NEAR(p.position.x, expected[i].x, 1e-5f);
        EXPECT_NEAR(p.position.y, expected[i].y, 1e-5f);
        EXPECT_EQ(p.position.z, 0.f);
        EXPECT_EQ(p.TileObj, nullptr);
    }
}

TEST(BoardGraph, CreatesPlacesByLayerThenRowThenColumn) {
    const BoardGraph graph = BoardGraph::Build(LayoutText({{{6, 2}, {0, 10}, {6, 0}}, {}, {{3, 3}, {1, 5}}}));
    ASSERT_EQ(graph.size(), 5u);
    // The cells are given out of order, but a layer line is read row by row: row 6, column 0 is
    // character 6 * 17 = 102, after row 0, column 10 at 10. The empty middle layer still uses up Z
    // 5.
    const int expected[][3] = {{4, 0, 10}, {4, 6, 0}, {4, 6, 2}, {6, 1, 5}, {6, 3, 3}};
    for (std::size_t i = 0; i < graph.size(); ++i) {
        EXPECT_EQ(graph[i].Z, expected[i][0]);
        EXPECT_EQ(graph[i].Y, expected[i][1]);
        EXPECT_EQ(graph[i].X, expected[i][2]);
    }
}

TEST(BoardGraph, TextsWithoutTilesGiveAnEmptyGraph) {
    const std::string texts[] = {"", "name\n8\n9\n3\n", "\n\nname\n\n8\n9\n3\n\n\n", LayoutText({{}}),
                                 LayoutText({{}, {}, {}})};
    // A board without tiles is a valid result: ok() stays true, and that is what tells it from a
    // failed build, which is empty too.
    for (const std::string& text : texts) {
        const BoardGraph graph = BoardGraph::Build(text);
        EXPECT_TRUE(graph.ok()) << graph.error();
        EXPECT_TRUE(graph.empty());
    }
}

TEST(BoardGraph, AShortLayerLineFailsTheWholeBuild) {
    std::string text = LayoutText({{{0, 0}, {0, 2}, {0, 4}}});
    // 322 characters is one short of the 19 * 17 = 323 cells a layer needs. The good lines before
    // and after it yield no places either, and the error gives the line's number counted from 0
    // with the header, 4 + 1 = 5.
    text += std::string(322, '0') + "\n" + LayerLine({{0, 0}}) + "\n";
    const BoardGraph graph = BoardGraph::Build(text);
    EXPECT_FALSE(graph.ok());
    EXPECT_TRUE(graph.empty());
    EXPECT_NE(graph.error().find("layer line 5"), std::string::npos) << graph.error();
    EXPECT_NE(graph.error().find("322"), std::string::npos) << graph.error();
}

TEST(BoardGraph, ReadsOnlyOnesWithinTheGrid) {
    std::string layer = LayerLine({{2, 2}});
    // Other characters in a cell mean no tile and raise no error.
    layer[0] = 'x';
    layer[1] = '2';
    layer[5] = ' ';
    layer += "1111";  // past the grid: not read
    const BoardGraph graph = BoardGraph::Build("test\n8\n9\n3\n" + layer + "\n");
    ASSERT_TRUE(graph.ok());
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_EQ(graph[0].Y, 2);
    EXPECT_EQ(graph[0].X, 2);
}

TEST(BoardGraph, BlankLinesChangeNothing) {
    const std::string a = LayerLine({{4, 4}, {4, 6}});
    const std::string b = LayerLine({{5, 5}});
    const std::string c = LayerLine({{4, 4}});
    const BoardGraph plain = BoardGraph::Build("n\n8\n9\n3\n" + a + "\n" + b + "\n" + c + "\n");
    const BoardGraph blanks =
        BoardGraph::Build("\n\nn\n\n8\n9\n\n3\n" + a + "\n\n\n" + b + "\n\n" + c + "\n\n\n");
    ASSERT_EQ(plain.size(), 4u);
    ASSERT_EQ(blanks.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blanks[i].Layer, plain[i].Layer);
        EXPECT_EQ(blanks[i].Z, plain[i].Z);
        EXPECT_EQ(blanks[i].sorting, plain[i].sorting);
        EXPECT_EQ(blanks[i].position, plain[i].position);
        EXPECT_EQ(Indices(blanks, blanks[i].Bottom), Indices(plain, plain[i].Bottom));
        EXPECT_EQ(Indices(blanks, blanks[i].Top), Indices(plain, plain[i].Top));
        EXPECT_EQ(Indices(blanks, blanks[i].Left), Indices(plain, plain[i].Left));
    }
    // Blank lines are left out of the count, so the third layer keeps Z 6 and Layer 4. Its tile
    // rests on the one at 5, 5 alone; the bottom pair is two layers down.
    EXPECT_EQ(blanks[3].Layer, 4);
    EXPECT_EQ(blanks[3].Bottom.size(), 1u);
}

TEST(BoardGraph, SideNeighboursTouchAlongAVerticalEdge) {
    struct Case {
        int dRow, dColumn;
        bool neighbours;
    };
    // Columns must differ by exactly 2 and rows by less than 2: at {1, 2} the tiles share half an
    // edge, at {2, 2} only a corner. Offsets up, or left in the same row, make the second tile the
    // earlier place, so both creation orders are tried.
    const Case cases[] = {{0, 2, true},   {1, 2, true},   {-1, 2, true},  {2, 2, false},
                          {-2, 2, false}, {0, 3, false},  {0, -2, true},  {1, -2, true},
                          {-1, -2, true}, {2, -2, false}, {0, -4, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dRow << ", " << c.dColumn);
        const BoardGraph graph = BoardGraph::Build(LayoutText({{{8, 8}, {8 + c.dRow, 8 + c.dColumn}}}));
        const GridPosition* a = Find(graph, 4, 8, 8);
        const GridPosition* b = Find(graph, 4, 8 + c.dRow, 8 + c.dColumn);
        ASSERT_TRUE(a && b);
        const bool bOnTheRight = c.dColumn > 0;
        EXPECT_EQ(Holds(bOnTheRight ? a->Right : a->Left, b), c.neighbours);
        EXPECT_EQ(Holds(bOnTheRight ? b->Left : b->Right, a), c.neighbours);
        EXPECT_FALSE(Holds(bOnTheRight ? a->Left : a->Right, b));
        EXPECT_TRUE(a->Top.empty() && a->Bottom.empty() && b->Top.empty() && b->Bottom.empty());
    }
}

TEST(BoardGraph, TilesOnDifferentLayersAreNeverSideNeighbours) {
    const BoardGraph graph = BoardGraph::Build(LayoutText({{{8, 8}}, {{8, 10}}}));
    ASSERT_EQ(graph.size(), 2u);
    for (const GridPosition& p : graph) EXPECT_TRUE(p.Left.empty() && p.Right.empty());
}

TEST(BoardGraph, AnUpperTileOverlapsTheTilesWhoseBlocksItShares) {
    struct Case {
        int dRow, dColumn;
        bool overlaps;
    };
    // The lower tile spans rows and columns 8 to 9. At {1, 1} the upper one spans 9 to 10 and
    // shares the block at 9, 9; at {0, 2} it spans columns 10 to 11 and merely touches the edge.
    const Case cases[] = {{0, 0, true},  {-1, -1, true}, {-1, 0, true}, {-1, 1, true}, {0, -1, true},
                          {0, 1, true},  {1, -1, true},  {1, 0, true},  {1, 1, true},  {0, 2, false},
                          {2, 0, false}, {-2, 1, false}, {2, 2, false}, {1, -2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.dRow << ", " << c.dColumn);
        const BoardGraph graph = BoardGraph::Build(LayoutText({{{8, 8}}, {{8 + c.dRow, 8 + c.dColumn}}}));
        const GridPosition* lower = Find(graph, 4, 8, 8);
        const GridPosition* upper = Find(graph, 5, 8 + c.dRow, 8 + c.dColumn);
        ASSERT_TRUE(lower && upper);
        EXPECT_EQ(Holds(upper->Bottom, lower), c.overlaps);
        EXPECT_EQ(Holds(lower->Top, upper), c.overlaps);
        EXPECT_TRUE(upper->Top.empty() && lower->Bottom.empty());
    }
}

TEST(BoardGraph, ListsKeepCreationOrder) {
    // A tile half over four below, and three half over it.
    const BoardGraph graph =
        BoardGraph::Build(LayoutText({{{4, 4}, {4, 6}, {6, 4}, {6, 6}}, {{5, 5}}, {{4, 4}, {4, 6}, {6, 4}}}));
    const GridPosition* middle = Find(graph, 5, 5, 5);
    ASSERT_NE(middle, nullptr);
    // Places 0 to 3 are the bottom layer, 4 the middle tile, 5 to 7 the top; comparing whole
    // vectors checks order as well as content.
    EXPECT_EQ(Indices(graph, middle->Bottom), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(Indices(graph, middle->Top), (std::vector<std::size_t>{5, 6, 7}));
    EXPECT_EQ(Indices(graph, graph[6].Left), (std::vector<std::size_t>{5}));
    EXPECT_EQ(Indices(graph, graph[5].Right), (std::vector<std::size_t>{6}));
}

TEST(BoardGraph, OnlyTheNextLayerLineCovers) {
    const Cells lower = {{8, 8}};
    const Cells upper = {{8, 8}};
    const std::vector<Cells> between[] = {{{}},
                                          {{{0, 0}}}};  // an all-"0" line, and one with a tile elsewhere
    for (const auto& middle : between) {
        std::vector<Cells> layers = {lower};
        layers.insert(layers.end(), middle.begin(), middle.end());
        layers.push_back(upper);
        const BoardGraph graph = BoardGraph::Build(LayoutText(layers));
        const GridPosition* bottom = Find(graph, 4, 8, 8);
        const GridPosition* top = Find(graph, 6, 8, 8);
        ASSERT_TRUE(bottom && top);
        EXPECT_TRUE(bottom->Top.empty());
        EXPECT_TRUE(top->Bottom.empty());
        EXPECT_EQ(top->Layer, 4);
        // True marks a place that is free. The lower tile counts as free although another stands
        // on the same cell two layers up, because only a layer one Z higher covers.
        EXPECT_TRUE(bottom->isTileLocked);
        EXPECT_TRUE(top->isTileLocked);
    }
}

TEST(BoardGraph, MarksThePlacesFreeAtTheStart) {
    // Bottom row of three, the middle one covered; a lone tile on top of it.
    const BoardGraph graph = BoardGraph::Build(LayoutText({{{8, 4}, {8, 6}, {8, 8}, {2, 2}}, {{8, 6}}}));
    struct Case {
        int z, row, column;
        bool marked;
    };
    const Case cases[] = {{4, 2, 2, true},   // alone
                          {4, 8, 4, true},   // right side blocked only
                          {4, 8, 8, true},   // left side blocked only
                          {4, 8, 6, false},  // covered, whatever its sides
                          {5, 8, 6, true}};  // alone on the top layer
    for (const Case& c : cases) {
        const GridPosition* p = Find(graph, c.z, c.row, c.column);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->isTileLocked, c.marked) << c.z << " " << c.row << " " << c.column;
    }
    const BoardGraph row = BoardGraph::Build(LayoutText({{{8, 4}, {8, 6}, {8, 8}}}));
    EXPECT_FALSE(Find(row, 4, 8, 6)->isTileLocked);  // both sides blocked
}

TEST(GridPosition, CheckEdgeCountsOnlyEmptyPlacesAsBlocking) {
    // Only the presence of a piece matters to the rule, so any address stands in for one.
    int stand = 0;
    TileObj* piece = reinterpret_cast<TileObj*>(&stand);
    BoardGraph graph = BoardGraph::Build(LayoutText({{{8, 4}, {8, 6}, {8, 8}}, {{8, 6}}}));
    GridPosition& middle = graph[1];
    ASSERT_FALSE(middle.isTileLocked);

    graph[3].TileObj = piece;  // the place above holds a piece, both sides still empty
    middle.CheckEdge();
    EXPECT_FALSE(middle.isTileLocked);
    // A place that holds a piece does not block. The one above and the one on the left now both
    // hold one, so the middle place is free though its right side is still empty.
    graph[0].TileObj = piece;  // one side full
    middle.CheckEdge();
    EXPECT_TRUE(middle.isTileLocked);

    graph[3].TileObj = nullptr;  // blocked again: the mark is kept, never cleared here
    middle.CheckEdge();
    EXPECT_TRUE(middle.isTileLocked);

    GridPosition& held = graph[2];
    // Build marked this place free, as it has nothing above or to its right. The mark is cleared
    // first, so that the check can show that a place holding a piece of its own does not get it.
    held.isTileLocked = false;
    held.TileObj = piece;
    held.CheckEdge();
    EXPECT_FALSE(held.isTileLocked);
}

TEST(BoardGraph, LinksMatchTheScanOverEveryEarlierPlace) {
    // Random layers, overlapping tiles included: the reader links whatever it is given.
    std::mt19937 random(7);
    std::bernoulli_distribution tile(0.3);
    std::string text = "dense\n8\n9\n3\n";
    for (int layer = 0; layer < 5; ++layer) {
        std::string line(323, '0');
        // One layer is left without tiles, so that a link reaching across it, from Z 5 to Z 7,
        // would show.
        if (layer != 2)
            for (char& ch : line) ch = tile(random) ? '1' : '0';
        text += line + "\n";
    }
    const BoardGraph graph = BoardGraph::Build(text);
    // Four filled layers of 323 cells at 0.3 give about 388 places, well above this floor. The
    // distribution's exact output may differ between standard libraries, so no exact count is
    // expected.
    ASSERT_GT(graph.size(), 300u);
    const Links expected = ScanLinks(graph);
    for (std::size_t i = 0; i < graph.size(); ++i) {
        SCOPED_TRACE(i);
        const GridPosition& p = graph[i];
        EXPECT_EQ(Indices(graph, p.Left), expected.left[i]);
        EXPECT_EQ(Indices(graph, p.Right), expected.right[i]);
        EXPECT_EQ(Indices(graph, p.Bottom), expected.bottom[i]);
        EXPECT_EQ(Indices(graph, p.Top), expected.top[i]);
        for (const GridPosition* b : p.Left) EXPECT_TRUE(Holds(b->Right, &p));
        for (const GridPosition* b : p.Right) EXPECT_TRUE(Holds(b->Left, &p));
        for (const GridPosition* b : p.Bottom) EXPECT_TRUE(Holds(b->Top, &p));
        for (const GridPosition* b : p.Top) EXPECT_TRUE(Holds(b->Bottom, &p));
        EXPECT_EQ(p.isTileLocked, p.Top.empty() && (p.Left.empty() || p.Right.empty()));
    }
}

TEST(BoardGraph, NeighboursSurviveAMove) {
    BoardGraph first = BoardGraph::Build(LayoutText({{{8, 4}, {8, 6}}}));
    const GridPosition* right = &first[1];
    // Links are raw addresses into the graph's own storage, so a move has to hand that storage
    // over whole. Were the elements copied elsewhere, Right would still point at the old ones.
    BoardGraph moved = std::move(first);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].Right.front(), right);
    EXPECT_EQ(&moved[1], right);
}
