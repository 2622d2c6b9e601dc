#pragma once
// The board screen's layout: a clear screen over the world's board, with the anchor of the tray area near the
// bottom. Given the tray holders, the screen puts them away whenever it is left; `followAnchor` also keeps
// them on the anchor each frame (leave it off where another part frames the tray with the board).
namespace tritile {

class GameObject;
class GameScreen;
class Scene;

GameScreen* BuildGameScreen(Scene& scene, GameObject& parent, GameObject* trayNormal, GameObject* trayDaily,
                            bool followAnchor = false);

}  // namespace tritile
