#pragma once
// The loading view's layout: the menu's sky and logo over a turning ring of dots. Its id is "loading".
namespace tritile {

class GameObject;
class LoadingScreen;
class Scene;

LoadingScreen* BuildLoadingScreen(Scene& scene, GameObject& parent);

}  // namespace tritile
