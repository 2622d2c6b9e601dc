#pragma once
// The play controller of the board. This part keeps the clickable set: every tile a lock evaluation has found
// free since the level began, minus the tiles picked since, in the order they were first found free.
#include <vector>

#include "ui/SingletonComponent.h"

namespace tritile {

class TileObj;

class PlayingManager : public SingletonComponent<PlayingManager> {
  public:
    std::vector<TileObj*> tilesCanClick;

    // Appends the tile unless it is already listed.
    void AddTileCanClick(TileObj* tileObj);
};

}  // namespace tritile
