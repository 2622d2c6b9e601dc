#pragma once
// The notice that tells the player a save could not be written and will be tried again.
namespace tritile {

class GameManager;
class GameObject;
class Toast;

inline constexpr const char* kSaveFailedNotice = "Could not save \xe2\x80\x94 will retry";

// A dark pill above the bottom of `layer` (a layer over the popups), shown for a few seconds each time a
// save point of `game` fails.
Toast* BuildSaveNotice(GameObject& layer, GameManager& game);

}  // namespace tritile
