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

// The header lines above the layers.
struct LayoutHeader {
    std::string name = "test";
    std::string width = "8";
    std::string height = "9";
};

// A whole text: name, width, height, face count, then the layer lines, lowest first.
inline std::string LayoutText(const std::vector<Cells>& layers, const std::string& faces = "3",
                              const LayoutHeader& header = {}) {
    std::string text = header.name + "\n" + header.width + "\n" + header.height + "\n" + faces + "\n";
    for (const Cells& layer : layers) text += LayerLine(layer) + "\n";
    return text;
}

// The smallest well-formed level: one layer of three tiles side by side (a tile covers two cells across, so
// every other cell is free).
inline const Cells kThreeSideBySide = {{0, 0}, {0, 2}, {0, 4}};
inline std::string ThreeTileLayer() {
    return LayerLine(kThreeSideBySide);
}
inline std::string ThreeTileLevel(const std::string& width = "8", const std::string& height = "9.5") {
    return LayoutText({kThreeSideBySide}, "3", {"Level", width, height});
}

}  // namespace tritile::test
