#pragma once
// Every face the game draws, each once: the board's faces in their catalogue order, then the menu's and the
// icon's.
#include <string>
#include <vector>

namespace tritile {

std::vector<std::string> AtlasFaces();

}  // namespace tritile
