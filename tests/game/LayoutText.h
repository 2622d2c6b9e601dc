#pragma once
// The smallest well-formed layout text: one layer of three tiles side by side.
#include <string>

namespace tritile {

inline std::string LayoutLayer() {
    std::string layer(19 * 17, '0');
    layer[0] = layer[2] = layer[4] = '1';  // a tile covers two cells across, so every other cell is free
    return layer;
}

inline std::string LayoutText(const std::string& width = "8", const std::string& height = "9.5") {
    return "Level\n" + width + "\n" + height + "\n3\n" + LayoutLayer() + "\n";
}

}  // namespace tritile
