#pragma once
// The main menu's layout: drifting tiles, the logo, the play button naming the next level and the
// daily-challenge button with its lock. Built on `parent` (a full-screen interface node), to be registered
// with the screen manager; its header pieces (settings, gold) are BuildHeaderPieces'.
namespace tritile {

class GameObject;
class MenuScreen;
class Scene;

MenuScreen* BuildMenuScreen(Scene& scene, GameObject& parent);

}  // namespace tritile
