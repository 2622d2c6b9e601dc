/*
 * Passes layout text on to BoardGraph and tabulates, from the same class, the cell belonging to
 * each character index.
 */
#include "board/TileImageData.h"

namespace tritile {

std::vector<std::pair<int, int>> TileImageData::DefaultGridPositions() {
    std::vector<std::pair<int, int>> table;
    table.reserve(BoardGraph::LAYER_LENGTH);
    for (int k = 0; k < BoardGraph::LAYER_LENGTH; ++k)
        table.emplace_back(BoardGraph::CellOf(k).row, BoardGraph::CellOf(k).column);
    return table;
}

// A const call that leaves GridPosition untouched and unread.
BoardGraph TileImageData::GetGridPositions(std::string_view LevelText,
                                           const std::vector<std::array<int, 3>>*) const {
    return BoardGraph::Build(LevelText);
}

}  // namespace tritile
