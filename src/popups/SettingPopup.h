#pragma once
// The settings: the music and sound switches, the language button, and a group of buttons that depends on
// where it was opened: on the main menu the rating button, during play replay, home and the level list. The
// layout binds the buttons to the handlers below. The link the rating request leads to is a setting of the
// game (assets/Config/Store.json, read by the layout); without one the rating buttons are not built.
#include <string>

#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class GameObject;
class Image;
class SaveFilePopup;
class Switch;

class SettingPopup : public Popup {
  public:
    Ref<Switch> musicSwitch;
    Ref<Switch> soundSwitch;
    Ref<Switch> highContrastSwitch;
    std::string rateURL;
    Ref<GameObject> buttonPlayingObj;
    Ref<GameObject> buttonMainMenuObj;
    Ref<Image> languageFlag;  // on the language button: the flag of the language in use
    // The panel ends below the group on display: `panelAbove` is where the fixed pieces (the title, the
    // switches, the language button) end, in canvas units from the panel's top; `panelMargin` is left
    // between them and the group and under the group. A group with no button leaves no band.
    float panelAbove = 0;
    float panelMargin = 0;
    // Taps since the last advert asked for; they last as long as the process.
    int countAdsHome = 0;
    int countAdsLevels = 0;

    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;

    void OnEventMusic(bool on);
    void OnEventSound(bool on);
    // Saved, and shown at once on the tiles of a level being played.
    void OnEventHighContrast(bool on);
    void OnEventLanguage();
    void OnEventReplay();
    void OnEventHome();
    void OnEventLevels();
    void OnEventRate();
    // On the main menu: the statistics page, and the save written to a file or replaced by one.
    void OnEventStatistics();
    void OnEventExportSave();
    void OnEventImportSave();
    // Sends the player to rateURL; an address that is not a web page is not opened.
    void OnEventOpenRateStore();

  protected:
    void Start() override;

  private:
    // Closes the settings for the save file's popup, and gives it.
    SaveFilePopup* SaveFiles();
    void ShowLanguageFlag();
    void FitPanel(GameObject& group);
    // Counts a tap; every second one asks for an interstitial advert.
    void CountForAdvert(int& count);
};

}  // namespace tritile
