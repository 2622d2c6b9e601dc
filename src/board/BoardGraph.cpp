#include "board/BoardGraph.h"

#include <algorithm>
#include <array>

#include "board/LayoutLines.h"

namespace tritile {

namespace {

constexpr float kCellStep = 0.33f;    // half a tile, in world units
constexpr float kLayerShift = 0.06f;  // each layer is drawn this much further left and higher
constexpr int kLastRow = BoardGraph::GRID_WIDTH - 1;

// The places of one layer line by cell, filled as they are created. Looking neighbours up by cell gives the
// same lists as comparing with every earlier place, in creation order, without the quadratic cost.
using LayerCells = std::array<GridPosition*, BoardGraph::LAYER_LENGTH>;

GridPosition* At(const LayerCells& cells, int row, int column) {
    if (row < 0 || row > kLastRow || column < 0 || column >= BoardGraph::GRID_HEIGHT) return nullptr;
    return cells[static_cast<std::size_t>(row * BoardGraph::GRID_HEIGHT + column)];
}

void Link(GridPosition& p, const LayerCells& same, const LayerCells& below) {
    // Rows run from -1 to +1, which is creation order; places not made yet are still empty cells.
    for (int dy = -1; dy <= 1; ++dy) {
        if (GridPosition* v = At(same, p.Y + dy, p.X - 2)) {
            p.Left.push_back(v);
            v->Right.push_back(&p);
        }
    }
    for (int dy = -1; dy <= 1; ++dy) {
        if (GridPosition* v = At(same, p.Y + dy, p.X + 2)) {
            p.Right.push_back(v);
            v->Left.push_back(&p);
        }
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (GridPosition* v = At(below, p.Y + dy, p.X + dx)) {
                p.Bottom.push_back(v);
                v->Top.push_back(&p);
            }
        }
    }
}

}  // namespace

BoardGraph BoardGraph::Build(std::string_view levelText) {
    BoardGraph graph;
    const std::vector<LayoutLines::Line> lines = LayoutLines::Split(levelText);
    if (lines.size() <= static_cast<std::size_t>(FIRST_LAYER_LINE)) return graph;

    // Check every line and size the buffer before making a single place: it must never reallocate.
    std::size_t count = 0;
    for (std::size_t n = FIRST_LAYER_LINE; n < lines.size(); ++n) {
        const std::string_view line = lines[n].text;
        if (line.size() < static_cast<std::size_t>(LAYER_LENGTH)) {
            graph.error_ = "layer line " + std::to_string(n) + " (text line " +
                           std::to_string(lines[n].fileLine) + ") has " + std::to_string(line.size()) +
                           " characters, fewer than " + std::to_string(LAYER_LENGTH);
            return graph;
        }
        count += static_cast<std::size_t>(std::count(line.begin(), line.begin() + LAYER_LENGTH, '1'));
    }
    graph.places_ = std::vector<GridPosition>(count);

    LayerCells below{};
    LayerCells same{};
    float shift = 0;
    std::size_t next = 0;
    for (std::size_t n = FIRST_LAYER_LINE; n < lines.size(); ++n) {
        const std::string_view line = lines[n].text;
        const int z = static_cast<int>(n);
        same.fill(nullptr);
        for (int k = 0; k < LAYER_LENGTH; ++k) {
            if (line[static_cast<std::size_t>(k)] != '1') continue;
            const Cell cell = CellOf(k);
            GridPosition& p = graph.places_[next++];
            p.position = {kCellStep * static_cast<float>(cell.column) - 2.3f - shift,
                          kCellStep * static_cast<float>(kLastRow - cell.row) + 3.36f + shift, 0};
            p.Layer = z - 2;
            p.Z = z;
            p.X = cell.column;
            p.Y = cell.row;
            p.sorting = LAYER_LENGTH * z - (kLastRow - cell.row) + cell.column;
            Link(p, same, below);
            same[static_cast<std::size_t>(k)] = &p;
        }
        below = same;
        shift += kLayerShift;
    }
    for (GridPosition& p : graph.places_) p.CheckEdge();
    return graph;
}

}  // namespace tritile
