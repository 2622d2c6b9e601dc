#pragma once
// The game's scene: every manager with its configured values, the board and the tray in the world, the header
// over them, the background under them. This is the one place that knows every concrete piece.
namespace tritile {

class Scene;
class GameObject;
class GameManager;
class PlayingManager;

struct GameLayout {
    GameManager* game = nullptr;
    PlayingManager* playing = nullptr;
    GameObject* trayNormal = nullptr;  // world holders of the tray, one per mode
    GameObject* trayDaily = nullptr;
};

GameLayout BuildGameLayout(Scene& scene);

}  // namespace tritile
