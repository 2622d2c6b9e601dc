/*
 * Builds a level on a half-tile grid and turns it into layout text. Base starts the stack, and
 * Layer filters a shifted lattice against the last entry of layers_, so Base has to come first and
 * layers go in from the bottom up. The stored layers stay untrimmed: Trimmed works on a copy, and
 * TileCount and Text both go through it, so the count and the written text agree.
 */
#include "tools/levels/LevelSketch.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "board/BoardGraph.h"

namespace tritile {

namespace {

constexpr int kRows = BoardGraph::GRID_WIDTH;
constexpr int kColumns = BoardGraph::GRID_HEIGHT;
// Tiles are two cells wide, so a tile's offset from this start equals the offset of its centre
// from the board's middle.
constexpr int kMiddle = 8;  // the cell a centred tile starts at, across and down

double CentreX(const LevelSketch::Tile& t) {
    return t.column - kMiddle;
}
double CentreY(const LevelSketch::Tile& t) {
    return t.row - kMiddle;
}

// Reflects across the middle column: column 10 becomes 2 * 8 - 10 = 6, and column 8 stays where it
// is.
LevelSketch::Tile Mirror(const LevelSketch::Tile& t) {
    return {t.row, 2 * kMiddle - t.column};
}

// Stepping by two cells keeps tiles of one layer from overlapping. Going row by row, then by
// column, yields them already sorted in Tile's own order. Unlike the shape, `rests` is asked about
// the tile's real position.
std::vector<LevelSketch::Tile> Lattice(int columnParity, int rowParity, const LevelShape& shape,
                                       const std::function<bool(const LevelSketch::Tile&)>& rests) {
    std::vector<LevelSketch::Tile> tiles;
    for (int row = rowParity; row < kRows; row += 2) {
        for (int column = columnParity; column < kColumns; column += 2) {
            const LevelSketch::Tile t{row, column};
            // Only the right half is asked; the left one is its mirror image.
            if (shape(std::abs(CentreX(t)), CentreY(t)) && rests(t)) tiles.push_back(t);
        }
    }
    return tiles;
}

// 14 cells give "7", 13 give "6.5".
std::string Number(int cells) {
    // A size in tiles from a span in half-tile cells.
    return cells % 2 == 0 ? std::to_string(cells / 2) : std::to_string(cells / 2) + ".5";
}

}  // namespace

LevelSketch& LevelSketch::Base(const LevelShape& shape, int columnParity, int rowParity) {
    layers_.clear();
    layers_.push_back(
        {Lattice(columnParity, rowParity, shape, [](const Tile&) { return true; }), columnParity, rowParity});
    return *this;
}

LevelSketch& LevelSketch::Layer(const LevelShape& shape, int dx, int dy) {
    // A reference into layers_, which push_back may move, so it must not be used once the new
    // layer is in.
    const Layout& below = layers_.back();
    const std::set<Tile> under(below.tiles.begin(), below.tiles.end());
    // With dx = dy = 1 these are the four diagonal neighbours; with a shift of 0 the two signs
    // fall on the same tile. A 3 by 3 block at columns 6, 8, 10 thus carries 2 by 2 at columns 7
    // and 9.
    auto rests = [&](const Tile& t) {
        for (int ry : {-dy, dy})
            for (int rx : {-dx, dx})
                if (!under.contains({t.row + ry, t.column + rx})) return false;
        return true;
    };
    const int columnParity = (below.columnParity + dx) % 2;
    const int rowParity = (below.rowParity + dy) % 2;
    layers_.push_back({Lattice(columnParity, rowParity, shape, rests), columnParity, rowParity});
    return *this;
}

// Each pass rests on the layer the pass before added, so the same outline still gives a narrowing
// stack.
LevelSketch& LevelSketch::Layers(int count, const LevelShape& shape, int dx, int dy) {
    for (int i = 0; i < count; ++i) Layer(shape, dx, dy);
    return *this;
}

// Layers of 9, 4 and 1 tiles make 14: the single top tile goes (13), then both pairs of the layer
// under it (11, 9), which leaves the base alone.
std::vector<std::vector<LevelSketch::Tile>> LevelSketch::Trimmed() const {
    std::vector<std::vector<Tile>> layers;
    std::size_t count = 0;
    for (const Layout& layer : layers_) {
        layers.push_back(layer.tiles);
        count += layer.tiles.size();
    }
    // Off the top layer only, so nothing is left resting on a hole: the middle tile for one too many, the
    // outermost mirrored pair for two.
    while (count % 3 != 0 && !layers.empty()) {
        std::vector<Tile>& top = layers.back();
        auto distance = [](const Tile& t) { return std::hypot(CentreX(t), CentreY(t)); };
        auto onAxis = [](const Tile& t) { return t.column == kMiddle; };
        // Sorts axis tiles first, then by nearness to the middle. Without an axis tile it still
        // yields some tile, hence the onAxis test before it is used.
        auto axisTile = std::min_element(top.begin(), top.end(), [&](const Tile& a, const Tile& b) {
            return std::make_pair(!onAxis(a), distance(a)) < std::make_pair(!onAxis(b), distance(b));
        });
        // Prefers the right half, then the greatest distance; on a layer with axis tiles only it
        // yields one of those.
        auto pairTile = std::max_element(top.begin(), top.end(), [&](const Tile& a, const Tile& b) {
            return std::make_pair(CentreX(a) > 0, distance(a)) < std::make_pair(CentreX(b) > 0, distance(b));
        });
        // Has to be tested first, since both iterators are end() on an empty layer. Trimming then
        // goes on with the layer below.
        if (top.empty()) {
            layers.pop_back();
        } else if (count % 3 == 1 && onAxis(*axisTile)) {
            top.erase(axisTile);
            --count;
        } else if (CentreX(*pairTile) > 0) {
            // Copied before the erase, which invalidates pairTile. With one tile too many and none
            // on the axis, two pairs go: 40, 38, 36.
            const Tile mirror = Mirror(*pairTile);
            top.erase(pairTile);
            --count;
            // Layers are symmetric by construction; the check only keeps a broken shape from erasing end().
            if (auto it = std::find(top.begin(), top.end(), mirror); it != top.end()) {
                top.erase(it);
                --count;
            }
        } else {
            top.erase(axisTile);  // only the axis is left
            --count;
        }
    }
    while (!layers.empty() && layers.back().empty()) layers.pop_back();
    return layers;
}

int LevelSketch::TileCount() const {
    std::size_t count = 0;
    for (const auto& layer : Trimmed()) count += layer.size();
    return static_cast<int>(count);
}

std::string LevelSketch::Text() const {
    const std::vector<std::vector<Tile>> layers = Trimmed();
    int minRow = INT_MAX, maxRow = INT_MIN, minColumn = INT_MAX, maxColumn = INT_MIN;
    for (const auto& layer : layers) {
        for (const Tile& t : layer) {
            minRow = std::min(minRow, t.row), maxRow = std::max(maxRow, t.row);
            minColumn = std::min(minColumn, t.column), maxColumn = std::max(maxColumn, t.column);
        }
    }
    std::string text = name_ + "\n";
    // The bounds keep their starting values when no tile is left, and subtracting those would
    // overflow.
    if (minRow > maxRow) {
        text += "0\n0\n";
    } else {
        // The bounds are starting cells, so 2 is added for the last tile's own width: columns 2 to
        // 14 span 14 cells, written as 7.
        text += Number(maxColumn - minColumn + 2) + "\n" + Number(maxRow - minRow + 2) + "\n";
    }
    text += std::to_string(faces_) + "\n";
    for (const auto& layer : layers) {
        std::string line(static_cast<std::size_t>(BoardGraph::LAYER_LENGTH), '0');
        // Marks just the tile's starting cell, not all four cells it covers.
        for (const Tile& t : layer) line[static_cast<std::size_t>(t.row * kColumns + t.column)] = '1';
        text += line + "\n";
    }
    return text;
}

}  // namespace tritile
