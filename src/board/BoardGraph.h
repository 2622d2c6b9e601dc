#pragma once
// The board graph of one level: a place per tile of the layout text, linked to its side neighbours and to the
// places it overlaps in the layers right below and above.
//
// Layout text: line 0 a free text, lines 1 and 2 the board's width and height, line 3 the number of faces
// dealt, then one line per layer, lowest first (blank lines are skipped and not counted). A layer line holds
// 19 rows of 17 characters, top row first; "1" marks a tile whose 2 x 2 block of half-tile cells starts
// there.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/GridPosition.h"
#include "common/ConstValue.h"

namespace tritile {

class BoardGraph {
  public:
    static constexpr int GRID_WIDTH = ConstValue::GRID_WIDTH;    // rows of a layer line
    static constexpr int GRID_HEIGHT = ConstValue::GRID_HEIGHT;  // characters per row
    static constexpr int LAYER_LENGTH = GRID_WIDTH * GRID_HEIGHT;
    static constexpr int FIRST_LAYER_LINE = 4;

    struct Cell {
        int row = 0;
        int column = 0;
    };
    // The cell of character k of a layer line.
    static constexpr Cell CellOf(int k) { return {k / GRID_HEIGHT, k % GRID_HEIGHT}; }

    // Builds the graph of a layout text. Fewer than five non-empty lines give an empty graph; a layer line
    // shorter than a full grid gives an empty graph with error() set. Never throws on bad text.
    static BoardGraph Build(std::string_view levelText);

    BoardGraph() = default;
    BoardGraph(BoardGraph&&) noexcept = default;
    BoardGraph& operator=(BoardGraph&&) noexcept = default;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The places in creation order: layer lines in order, rows from the top, columns from the left.
    std::span<GridPosition> places() { return places_; }
    std::span<const GridPosition> places() const { return places_; }
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    GridPosition& operator[](std::size_t i) { return places_[i]; }
    const GridPosition& operator[](std::size_t i) const { return places_[i]; }
    auto begin() { return places_.begin(); }
    auto end() { return places_.end(); }
    auto begin() const { return places_.begin(); }
    auto end() const { return places_.end(); }
    // Position of a place of this graph in creation order.
    std::size_t IndexOf(const GridPosition& place) const {
        return static_cast<std::size_t>(&place - places_.data());
    }

  private:
    // The buffer is allocated once at its final size and never grows, so the neighbour pointers stay valid
    // when the graph is moved.
    std::vector<GridPosition> places_;
    std::string error_;
};

}  // namespace tritile
