#pragma once
// The loading view's layout: the menu's drifting tiles and logo over a turning ring of dots. Its id is
// "loading".
namespace tritile {

class GameObject;
class LoadingScreen;
class Scene;

LoadingScreen* BuildLoadingScreen(Scene& scene, GameObject& parent);

}  // namespace tritile
