#pragma once
// The level select's layout: the title, the paged strip of level pages (three by three tiles, each with its
// number, stars, lock or the marker of the next level), the page dots between the previous and next buttons.
namespace tritile {

class GameObject;
class LevelScreen;
class Scene;

LevelScreen* BuildLevelScreen(Scene& scene, GameObject& parent);

}  // namespace tritile
