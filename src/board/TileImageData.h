#pragma once
// The board component that turns a level's layout text into its board graph.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "board/BoardGraph.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class TileImageData : public SingletonComponent<TileImageData> {
  public:
    // The cell (row, column) of each character of a layer line: entry k is (k div 17, k mod 17).
    std::vector<std::pair<int, int>> GridPosition = DefaultGridPositions();

    // The places of the layout, in creation order, with their neighbours linked and the places free at the
    // start marked. `XYZArray` is not read. A faulty text gives an empty graph whose error() says why.
    BoardGraph GetGridPositions(std::string_view LevelText,
                                const std::vector<std::array<int, 3>>* XYZArray = nullptr) const;

    static std::vector<std::pair<int, int>> DefaultGridPositions();
};

}  // namespace tritile
