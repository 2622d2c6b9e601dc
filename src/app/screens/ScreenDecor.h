#pragma once
// What the menu and the loading view share: tiles drifting over the theme's background, and the game's name
// under a stack of three tiles. Emoji faces come from the scene's FontLibrary; without one the tiles go
// blank and everything else stays.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"

namespace tritile {

class GameObject;
class Scene;
class Sprite;

// A tile piece with the emoji `face`, or a blank piece when emoji cannot be drawn here.
std::shared_ptr<const Sprite> TilePicture(Scene& scene, std::string_view face);

// Scatters faded tiles over `screen`.
void BuildBackdrop(Scene& scene, GameObject& screen);
// Three fanned tiles over "Tritile", centred at `anchor` of `parent`.
GameObject* BuildLogo(Scene& scene, GameObject& parent, Vec2 anchor);
// The faces the backdrop and the logo show: the face atlas holds them besides the board's.
std::vector<std::string_view> DecorFaces();

}  // namespace tritile
