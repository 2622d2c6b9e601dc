#pragma once
// What gifts are and how they fly: the gift kinds the hub draws from (gold amounts and the three boosters,
// with their icons), the flying icons' templates and the layer they fly on (over every screen and popup),
// and the burst on the gold icon at each landing. Boosters fly to their buttons (BoosterLayout).
namespace tritile {

class AssetManager;
class GameManager;
class GameObject;

void BuildGifts(GameObject& effectLayer, GameManager& game, AssetManager& assets);

}  // namespace tritile
