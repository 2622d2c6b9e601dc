#pragma once
// The game's one notice, and what the hub and the board tell the player through it: a save that will be
// tried again, a level that could not be opened.
namespace tritile {

class GameManager;
class GameObject;
class Toast;

// A dark pill under the header's place at the top of `layer` (a layer over the popups), shown for a few
// seconds with the current language's text each time a save point of `game` fails or a level is refused.
Toast* BuildNotice(GameObject& layer, GameManager& game);

}  // namespace tritile
