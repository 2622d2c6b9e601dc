#pragma once
// Where the board takes its tile pieces from and gives them back. The game's asset manager provides it; the
// board finds it in the scene's registry.
namespace tritile {

class TileObj;

class TilePool {
  public:
    // The first free piece, activated; a new one when every piece is in use.
    virtual TileObj* RegisterTileObj() = 0;
    // Every piece back in the pool, deactivated.
    virtual void ResetTilesObj() = 0;

  protected:
    ~TilePool() = default;
};

}  // namespace tritile
