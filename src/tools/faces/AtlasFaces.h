#pragma once
// Every face the game draws, each once: the board's faces in their catalogue order, then the menu's.
#include <string>
#include <vector>

namespace tritile {

std::vector<std::string> AtlasFaces();

// The face on the game's icon.
inline constexpr const char* kIconFace = "\U0001F34E";  // red apple

}  // namespace tritile
