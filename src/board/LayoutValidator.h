#pragma once
// Checks what the game's reader needs of a layout text and does not repair: the graph builder, the level
// setup and the level catalogue each trust these, so an authoring slip is caught here rather than in play.
#include <string>
#include <string_view>
#include <vector>

#include "board/LayoutFault.h"

namespace tritile {

class LayoutValidator {
  public:
    // Every fault of one text, line by line, then those of the text as a whole; empty when the text is valid.
    // `faceCount` is the size of the face catalogue, the most faces a level may ask for. The faults of
    // ParseLayout, the reading the game plays by.
    static std::vector<LayoutFault> Check(std::string_view text, int faceCount);

    // The texts of one folder are found by number: their names (file names without extension) must be 1 to N,
    // each once (LevelNumber). Returns one message per fault.
    static std::vector<std::string> CheckNames(const std::vector<std::string>& names);
};

}  // namespace tritile
