#pragma once
// Small layout texts for tests, written from lists of tile cells instead of 323-character literals.
#include <string>
#include <utility>
#include <vector>

namespace tritile::test {

using Cells = std::vector<std::pair<int, int>>;  // (row, column) of each tile's upper-left cell

// One layer line: 323 characters, "1" at each tile and "0" elsewhere.
inline std::string LayerLine(const Cells& tiles) {
    std::string line(323, '0');
    for (auto [row, column] : tiles) line[static_cast<std::size_t>(row * 17 + column)] = '1';
    return line;
}

// A whole text: name, width, height, face count, then the layer lines, lowest first.
inline std::string LayoutText(const std::vector<Cells>& layers, const std::string& faces = "3") {
    std::string text = "test\n8\n9\n" + faces + "\n";
    for (const Cells& layer : layers) text += LayerLine(layer) + "\n";
    return text;
}

}  // namespace tritile::test
