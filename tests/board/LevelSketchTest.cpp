#include <gtest/gtest.h>

#include <set>

#include "board/LayoutValidator.h"
#include "tools/levels/LevelSketch.h"

using namespace tritile;
using namespace tritile::shapes;

namespace {
using Layers = std::vector<std::vector<LevelSketch::Tile>>;

bool Symmetric(const std::vector<LevelSketch::Tile>& layer) {
    const std::set<LevelSketch::Tile> tiles(layer.begin(), layer.end());
    for (const auto& t : layer)
        if (!tiles.contains({t.row, 16 - t.column})) return false;
    return true;
}
}  // namespace

TEST(LevelSketch, TrimsTheTopLayerToAMultipleOfThree) {
    struct Case {
        const char* what;
        LevelSketch sketch;
        std::vector<std::size_t> sizes;  // per layer after the trim
    };
    const LevelShape all = Everything();
    Case cases[] = {
        {"three in a row", LevelSketch("a", 1).Base(Rect(2, 0)), {3}},
        {"five: the outer pair goes", LevelSketch("b", 1).Base(Rect(4, 0)), {3}},
        {"seven: the middle one goes", LevelSketch("c", 1).Base(Rect(6, 0)), {6}},
        {"9 + 4, no middle on top: two pairs go", LevelSketch("d", 1).Base(Rect(2, 2)).Layer(all), {9}},
        {"15 + 8: one pair goes", LevelSketch("e", 1).Base(Rect(4, 2)).Layer(all), {15, 6}},
        {"stacked straight up", LevelSketch("f", 1).Base(Rect(4, 2)).Layer(Rect(2, 2), 0, 0), {15, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Layers layers = c.sketch.Trimmed();
        std::vector<std::size_t> sizes;
        for (const auto& layer : layers) {
            sizes.push_back(layer.size());
            EXPECT_TRUE(Symmetric(layer));
        }
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_TRUE(LayoutValidator::Check(c.sketch.Text(), 3).empty());
    }
}

TEST(LevelSketch, UpperLayersRestFullyOnTheOneBelow) {
    // A plus sign: the half-offset layer keeps only tiles with all four tiles below them.
    const Layers layers = LevelSketch("plus", 3).Base(Cross(4, 4, 0)).Layer(Everything()).Trimmed();
    ASSERT_EQ(layers.size(), 1u);  // no spot of a plus one tile thick has four below it
    const Layers square = LevelSketch("square", 3).Base(Rect(2, 2)).Layer(Everything(), 1, 0).Trimmed();
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[1].size(), 6u);  // shifted across only: two below each, 2 x 3 of them
}
