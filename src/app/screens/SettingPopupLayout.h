#pragma once
// The settings popup ("setting") and the rating request ("rate"), built inactive on `canvas` (the popups'
// canvas). The settings: the title, the music and sound switches, the language button with the flag of the
// language in use, and its two groups of buttons, each a centred column: on the main menu the rating button,
// during play replay, home and the level list (the last leads to the level select, and goes with it while
// that screen is missing). The rating request exists only when the game has a rating link (StoreSettings);
// without it `rate` is null and the settings' rating button is dropped with the other unreachable ones.
namespace tritile {

class GameObject;
class Popup;
class Scene;
class SettingPopup;
class StatisticsPopup;
class SaveFilePopup;

// With them, from the settings on the menu, the statistics page ("statistics") and the save file's
// messages ("savefile").
struct SettingPopups {
    SettingPopup* setting = nullptr;
    Popup* rate = nullptr;
    StatisticsPopup* statistics = nullptr;
    SaveFilePopup* saveFile = nullptr;
};

SettingPopups BuildSettingPopups(Scene& scene, GameObject& canvas);

}  // namespace tritile
