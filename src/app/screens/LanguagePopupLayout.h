#pragma once
// The languages the game offers, and the language popup ("language") that lists them. ConfigureLanguages
// fills the hub's list, each entry at the position of its table in the packed language text, named in its
// own language with its flag; BuildLanguagePopup builds the popup inactive on `canvas` (the popups' canvas):
// the title, a close button and a row per language, the one in use highlighted.
namespace tritile {

class GameManager;
class GameObject;
class LanguagePopup;

void ConfigureLanguages(GameManager& game);
LanguagePopup* BuildLanguagePopup(GameObject& canvas);

}  // namespace tritile
