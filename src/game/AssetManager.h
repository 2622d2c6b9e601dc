#pragma once
// Pools of reused objects. The tile pool: every piece ever made stays in `tiles`; a piece is in use while it
// is active and free while inactive, and pieces are never destroyed, so a level reuses the pieces of the
// levels before it. The flying icons are pooled the same way, gold and boosters apart: an icon is busy while
// active, idle while inactive, and a new one is made from its template only when every icon is busy.
#include <functional>
#include <memory>
#include <vector>

#include "board/TilePieceTemplate.h"
#include "board/TilePool.h"
#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class GameObject;
class ResourcesMoveEffect;
class Sprite;
class TileObj;

class AssetManager : public SingletonComponent<AssetManager>, public TilePool {
  public:
    Ref<GameObject> tilesContainer;   // parent of the pooled pieces; the manager's own object when unset
    TilePieceTemplate tileObjPrefab;  // what a new piece is made from
    std::vector<TileObj*> tiles;      // every piece ever made
    Ref<GameObject> effectContainer;  // parent of every flying icon; the manager's own object when unset
    // Inactive objects in the layout that new icons copy: their placement under the container, picture and
    // speed.
    Ref<ResourcesMoveEffect> goldMoveEffectTemplate;
    Ref<ResourcesMoveEffect> boosterMoveEffectTemplate;
    std::vector<ResourcesMoveEffect*> goldMoveEffects;     // in creation order
    std::vector<ResourcesMoveEffect*> boosterMoveEffects;  // in creation order
    // The themes list: builds one item object under the given parent; and the pictures of its button for a
    // theme owned and one still to buy.
    std::function<GameObject*(GameObject& parent)> themeItemTemplate;
    std::shared_ptr<const Sprite> buttonThemeOwned, buttonThemeBuy;

    // The first free piece, activated; a new one from the template when every piece is in use.
    TileObj* RegisterTileObj() override;
    // Every piece back under the container, deactivated.
    void ResetTilesObj() override;

    // An active icon ready for a flight: the first idle one of its pool, or a new one from the template.
    ResourcesMoveEffect* RegisterGoldMove();
    ResourcesMoveEffect* RegisterBoosterMove();

  private:
    GameObject& TilesParent();
    ResourcesMoveEffect* Register(std::vector<ResourcesMoveEffect*>& pool,
                                  const Ref<ResourcesMoveEffect>& from);
};

}  // namespace tritile
