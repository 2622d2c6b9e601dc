#pragma once
// The screens around play, built together and handed to the screen manager. The menu is the home screen:
// code that asks for "main" (the manager's default home, the result popup's home in the campaign) means the
// home screen, and the home screen is the menu, whose own id stays "menu".
namespace tritile {

class GameManager;
class GameObject;
class GameScreen;
class LevelScreen;
class LoadingScreen;
class MenuScreen;
class Scene;
class ScreenManager;

struct PlayScreens {
    MenuScreen* menu = nullptr;
    LoadingScreen* loading = nullptr;
    GameScreen* game = nullptr;
    LevelScreen* levels = nullptr;
};

struct PlayScreensPlace {
    GameObject* screens = nullptr;     // full-screen node the screens fill, below the header
    GameObject* header = nullptr;      // the header's canvas, for the header pieces
    GameObject* trayNormal = nullptr;  // world holders of the tray
    GameObject* trayDaily = nullptr;
};

PlayScreens BuildPlayScreens(Scene& scene, const PlayScreensPlace& place, GameManager& game);
// Adds the screens to the manager and makes the menu its home.
void RegisterPlayScreens(ScreenManager& manager, const PlayScreens& screens);

}  // namespace tritile
