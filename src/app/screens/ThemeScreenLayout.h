#pragma once
// The themes: the two background images every screen sits on (with the free theme's drifting leaves), the
// themes screen (id "themes") with its list and row template, and the menu's button that leads there.
namespace tritile {

class AssetManager;
class GameManager;
class GameObject;
class Scene;
class ThemeScreen;

// Fills the background canvas `root` and hands its pieces and the list of themes to `game`.
void BuildThemeBackground(GameObject& root, GameManager& game);
// The themes screen on `parent` (a full-screen interface node); the row template and the button pictures
// go to `assets`.
ThemeScreen* BuildThemeScreen(GameObject& parent, AssetManager& assets);
// The menu's "Themes" button, on the menu screen's object.
void BuildThemesButton(GameObject& menu);

}  // namespace tritile
