/*
 * Hands out board pieces and flying icons from lists that only grow. A request takes the first
 * inactive object and activates it, or builds one and appends it. The active flag is the whole
 * bookkeeping, so an object returns to its pool simply by being deactivated. Gold and booster
 * icons share one routine and differ only in list and template.
 */
#include "game/AssetManager.h"

#include "board/TileObj.h"
#include "game/ResourcesMoveEffect.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"

namespace tritile {

GameObject& AssetManager::TilesParent() {
    if (GameObject* container = tilesContainer.get()) return *container;
    return *gameObject();
}

TileObj* AssetManager::RegisterTileObj() {
    for (TileObj* tile : tiles) {
        // A reused piece is only switched on: it keeps the position, rotation and parent it had,
        // unlike a new one, which is set up below.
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
        // A piece may have been moved under another parent, so each is put back before it is
        // switched off.
        tile->gameObject()->SetParent(&parent);
        tile->gameObject()->SetActive(false);
    }
}

ResourcesMoveEffect* AssetManager::RegisterGoldMove() {
    return Register(goldMoveEffects, goldMoveEffectTemplate);
}

ResourcesMoveEffect* AssetManager::RegisterBoosterMove() {
    return Register(boosterMoveEffects, boosterMoveEffectTemplate);
}

ResourcesMoveEffect* AssetManager::Register(std::vector<ResourcesMoveEffect*>& pool,
                                            const Ref<ResourcesMoveEffect>& from) {
    for (ResourcesMoveEffect* effect : pool) {
        if (effect->gameObject()->activeSelf()) continue;
        effect->gameObject()->SetActive(true);
        return effect;
    }
    GameObject& parent = effectContainer ? *effectContainer.get() : *gameObject();
    const ResourcesMoveEffect* model = from.get();
    GameObject* object = parent.CreateUIChild(model ? model->gameObject()->name : "Flying Icon");
    auto* effect = object->AddComponent<ResourcesMoveEffect>();
    if (model) {
        // The template's local placement, not its world position: the copy sits under the container.
        const GameObject& source = *model->gameObject();
        if (source.rect()) *object->rect() = *source.rect();
        object->SetLocalScale(source.localScale());
        effect->speed = model->speed;
        if (const Image* icon = model->icon.get()) {
            Image* copy = object->AddComponent<Image>();
            copy->sprite = icon->sprite;
            copy->color = icon->color;
            copy->preserveAspect = icon->preserveAspect;
            // Keeps the moving picture from catching taps meant for what lies beneath it.
            copy->raycastTarget = false;
            effect->icon = copy;
        }
    } else {
        log().Warning("[AssetManager] no template for a flying icon; it flies unseen");
    }
    // Active means busy, so the icon has to be deactivated after its flight or it is never reused.
    object->SetActive(true);
    pool.push_back(effect);
    return effect;
}

}  // namespace tritile
