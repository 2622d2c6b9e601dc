#include "board/PlayingManager.h"

#include <algorithm>

namespace tritile {

void PlayingManager::AddTileCanClick(TileObj* tileObj) {
    if (std::find(tilesCanClick.begin(), tilesCanClick.end(), tileObj) == tilesCanClick.end())
        tilesCanClick.push_back(tileObj);
}

}  // namespace tritile
