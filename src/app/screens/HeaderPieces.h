#pragma once
// The header pieces the screens show by index (GameManager::ShowHeader), besides the level title (0) and the
// time bar (3) of the board screen:
//   1  back to the main menu (level select, calendar)
//   2  settings, on the main menu
//   4  pause, which opens the settings, on the board screen
//   5  the gold, on the main menu, the level select and the calendar; a tap offers free gold
//   6  the gold again, on the board screen: the same display, so the gold label and the point that flying
//      gold lands on stay one
// They go on `canvas` (the header's canvas) in its upper corners; the list grows to seven entries when
// shorter and keeps the pieces others put there.
namespace tritile {

class GameManager;
class GameObject;
class MenuScreen;
class Scene;

void BuildHeaderPieces(Scene& scene, GameObject& canvas, GameManager& game, MenuScreen& menu);

}  // namespace tritile
