#pragma once
// A match waiting for its removal: three tray tiles of one face, left to right, and the combo run it made.
#include <vector>

namespace tritile {

class TileObj;

struct TileSameID {
    int id = 0;  // the combo value when the match was made
    std::vector<TileObj*> tileObjs;
};

}  // namespace tritile
