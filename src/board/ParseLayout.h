#pragma once
// The one reading of a level layout text: the board size, the face count, the layer lines and the tiles,
// with everything the game needs of them checked. The level setup, the layout checks, the level catalogue
// and the level tool all read a text through this, so what one accepts the others play.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/LayoutFault.h"
#include "board/LayoutLines.h"

namespace tritile {

struct ParsedLayout {
    std::vector<LayoutLines::Line> lines;  // the non-empty lines; they point into the text read
    float width = 0;                       // line 1
    float height = 0;                      // line 2
    int faceCount = 0;                     // line 3: faces dealt (limitTileShow)
    int tiles = 0;                         // "1"s of the layer lines, within the grid
    // Line by line, then those of the text as a whole; a text with any fault is not played.
    std::vector<LayoutFault> faults;

    bool ok() const { return faults.empty(); }
    // Line 4 on, the lowest layer first; empty when the text has no layer line.
    std::span<const LayoutLines::Line> layers() const;
};

// `faceCount` is the size of the face catalogue, the most faces a level may ask for. The result's views
// point into `text`, which must outlive it.
ParsedLayout ParseLayout(std::string_view text, int faceCount);

// The faults on one line for the log: "line 2: board width ...; has 4 tiles, not a multiple of 3"; past the
// first five, only how many more there are.
std::string DescribeFaults(const std::vector<LayoutFault>& faults);

}  // namespace tritile
