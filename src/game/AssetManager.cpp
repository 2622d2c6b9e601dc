#include "game/AssetManager.h"

#include "board/TileObj.h"
#include "runtime/core/GameObject.h"

namespace tritile {

GameObject& AssetManager::TilesParent() {
    if (GameObject* container = tilesContainer.get()) return *container;
    return *gameObject();
}

TileObj* AssetManager::RegisterTileObj() {
    for (TileObj* tile : tiles) {
        if (tile->gameObject()->activeSelf()) continue;
        tile->gameObject()->SetActive(true);
        return tile;
    }
    TileObj* tile = tileObjPrefab.Instantiate(TilesParent());
    GameObject& piece = *tile->gameObject();
    piece.SetActive(true);
    piece.SetPosition(TileObj::kOutOfSight);
    piece.SetLocalRotation(0);
    tiles.push_back(tile);
    return tile;
}

void AssetManager::ResetTilesObj() {
    GameObject& parent = TilesParent();
    for (TileObj* tile : tiles) {
        tile->gameObject()->SetParent(&parent);
        tile->gameObject()->SetActive(false);
    }
}

}  // namespace tritile
