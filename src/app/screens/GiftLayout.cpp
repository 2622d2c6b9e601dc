/*
 * Sets up what the game needs to show gifts: the table of gifts, two inactive flying icons stored
 * as templates in the asset manager, and a particle burst on the header's gold icon. The burst
 * hangs on goldIconPoint, which BuildHeaderPieces sets, so the header has to be built first.
 */
#include "app/screens/GiftLayout.h"

#include <memory>
#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "game/ResourcesMoveEffect.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"

namespace tritile {

namespace {

constexpr float kFlyingIcon = 96;
constexpr float kGiftIcon = 160;

// The image is both attached to the node and stored in the effect's icon field, so the effect can
// reach the picture it carries.
ResourcesMoveEffect* Template(GameObject& layer, const char* name, std::shared_ptr<const Sprite> icon) {
    GameObject* object = Node(layer, name, {0.5f, 0.5f}, {kFlyingIcon, kFlyingIcon});
    auto* effect = object->AddComponent<ResourcesMoveEffect>();
    Image* image = AddImage(*object, std::move(icon));
    image->preserveAspect = true;
    effect->icon = image;
    effect->speed = 1.25f;  // 0.8 s a flight: quick, yet each piece is seen landing
    // Left inactive so that the template itself does not show on the layer.
    object->SetActive(false);
    return effect;
}

// The id tells what is given, not the place in the table: the six gold gifts share id 0 and differ
// only in their reward.
DataGift Gift(std::string name, int id, std::shared_ptr<const Sprite> icon, int reward) {
    return {std::move(name), id, std::move(icon), reward};
}

}  // namespace

void BuildGifts(GameObject& effectLayer, GameManager& game, AssetManager& assets) {
    const auto coin = Share(CoinIcon(kGiftIcon));
    const auto undo = Share(UndoIcon(kGiftIcon));
    const auto hint = Share(HintIcon(kGiftIcon));
    const auto shuffle = Share(ShuffleIcon(kGiftIcon));
    // Nine kinds, one for each day of the daily bonus's cycle; gold is the likelier gift of the box.
    game.dataGifts = {
        Gift("Gold 10", 0, coin, 10), Gift("Undo", 1, undo, 1),     Gift("Gold 20", 0, coin, 20),
        Gift("Hint", 2, hint, 1),     Gift("Gold 30", 0, coin, 30), Gift("Shuffle", 3, shuffle, 1),
        Gift("Gold 40", 0, coin, 40), Gift("Gold 50", 0, coin, 50), Gift("Gold 100", 0, coin, 100)};

    // Only the layer's address is kept, so the layer has to live as long as the asset manager uses
    // it.
    assets.effectContainer = &effectLayer;
    assets.goldMoveEffectTemplate = Template(effectLayer, "Flying Gold", Share(CoinIcon(kFlyingIcon)));
    assets.boosterMoveEffectTemplate = Template(effectLayer, "Flying Booster", undo);

    if (GameObject* coinIcon = game.goldIconPoint.get()) {
        GameObject* sparkle = Node(*coinIcon, "Earn Gold", {0.5f, 0.5f}, {84, 84});
        auto* burst = sparkle->AddComponent<ParticleBurst>();
        burst->color = palette::kGold;
        burst->minSpeed = 120;
        burst->maxSpeed = 320;
        burst->minLifetime = 0.25f;
        burst->maxLifetime = 0.5f;
        burst->minSize = 8;
        burst->maxSize = 18;
        burst->gravity = {0, -300};
        game.effEarnGold = burst;
    }
}

}  // namespace tritile
