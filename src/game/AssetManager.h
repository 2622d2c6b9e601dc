#pragma once
// Pools of reused objects. The tile pool: every piece ever made stays in `tiles`; a piece is in use while it
// is active and free while inactive, and pieces are never destroyed, so a level reuses the pieces of the
// levels before it.
#include <vector>

#include "board/TilePieceTemplate.h"
#include "board/TilePool.h"
#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class GameObject;
class TileObj;

class AssetManager : public SingletonComponent<AssetManager>, public TilePool {
  public:
    Ref<GameObject> tilesContainer;   // parent of the pooled pieces; the manager's own object when unset
    TilePieceTemplate tileObjPrefab;  // what a new piece is made from
    std::vector<TileObj*> tiles;      // every piece ever made

    // The first free piece, activated; a new one from the template when every piece is in use.
    TileObj* RegisterTileObj() override;
    // Every piece back under the container, deactivated.
    void ResetTilesObj() override;

  private:
    GameObject& TilesParent();
};

}  // namespace tritile
