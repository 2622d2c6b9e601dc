/*
 * Connects the settings panel to the hub's saved data and to the other screens. Start fills the
 * switches and subscribes to them once; OnShowing then picks the button group for the current
 * screen, sizes the panel around it and refreshes the flag and the sound switches. A switch
 * handler writes its flag to dataInGame, saves, and then tells the part of the game that shows the
 * change. The navigation handlers hide this popup before they open another popup or screen.
 */
#include "popups/SettingPopup.h"

#include "board/PlayingManager.h"
#include "game/GameManager.h"
#include "popups/SaveFilePopup.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/AppServices.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"
#include "ui/Switch.h"

namespace tritile {

// The handlers are subscribed here because OnShowing runs at every showing and would add another
// one each time. They hold a Ref, so a switch that outlives this popup calls nothing. Without a
// hub the switches stay unconnected.
void SettingPopup::Start() {
    Popup::Start();
    const GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const Ref<SettingPopup> self(this);
    if (Switch* music = musicSwitch.get()) {
        // The save stores mutes and the switch shows sound, so the value is turned round:
        // muteMusic true puts the switch off. OnEventMusic turns it back.
        music->Setup(!game->dataInGame.muteMusic, true);
        music->UpdateSwitch.Subscribe([self](bool on) {
            if (self) self->OnEventMusic(on);
        });
    }
    if (Switch* sound = soundSwitch.get()) {
        sound->Setup(!game->dataInGame.muteSound, true);
        sound->UpdateSwitch.Subscribe([self](bool on) {
            if (self) self->OnEventSound(on);
        });
    }
    if (Switch* contrast = highContrastSwitch.get()) {
        // Stored the way it is shown, unlike the two mutes, so nothing is inverted.
        contrast->Setup(game->dataInGame.highContrastTiles, true);
        contrast->UpdateSwitch.Subscribe([self](bool on) {
            if (self) self->OnEventHighContrast(on);
        });
    }
}

void SettingPopup::OnShowing(const PopupData& /*inData*/) {
    const ScreenManager* screens = ScreenManager::Instance(scene());
    // Without a screen manager the popup counts as opened during play.
    const bool menu = screens && screens->MainScreen();
    if (GameObject* group = buttonMainMenuObj.get()) group->SetActive(menu);
    if (GameObject* group = buttonPlayingObj.get()) group->SetActive(!menu);
    if (GameObject* group = (menu ? buttonMainMenuObj : buttonPlayingObj).get()) FitPanel(*group);
    ShowLanguageFlag();
    // An imported save may have other settings than the ones the switches showed last.
    if (const GameManager* game = GameManager::Instance(scene())) {
        if (Switch* music = musicSwitch.get()) music->Setup(!game->dataInGame.muteMusic, true);
        if (Switch* sound = soundSwitch.get()) sound->Setup(!game->dataInGame.muteSound, true);
    }
}

// Sizes are summed from the buttons that are switched on. With panelAbove 600, panelMargin 40 and
// three buttons of 100 spaced by 20, the group is 340 high, its middle lies at -(600 + 40 + 170) =
// -810, and the panel is 600 + 40 + 340 + 40 = 1020 high. With no button the panel is 640. A
// panelAbove of 0 leaves the layout's own sizes.
void SettingPopup::FitPanel(GameObject& group) {
    GameObject* panel = animContainer.get();
    if (!panel || panelAbove <= 0) return;
    const auto* column = group.GetComponent<HorizontalOrVerticalLayoutGroup>();
    float height = 0;
    int shown = 0;
    for (const auto& child : group.children())
        if (child->activeSelf()) {
            height += child->rect()->sizeDelta.y;
            ++shown;
        }
    // There is one gap fewer than there are buttons, and a group without a layout component adds
    // none.
    if (shown > 1 && column) height += column->spacing * static_cast<float>(shown - 1);
    group.rect()->sizeDelta.y = height;
    group.rect()->anchoredPosition.y = -(panelAbove + panelMargin + height / 2);
    panel->rect()->sizeDelta.y = panelAbove + (shown > 0 ? panelMargin + height : 0) + panelMargin;
}

void SettingPopup::ShowLanguageFlag() {
    Image* flag = languageFlag.get();
    const GameManager* game = GameManager::Instance(scene());
    if (!flag || !game) return;
    // Cleared first, so that a language missing from the list, or one without an icon, hides the
    // image instead of keeping the previous flag.
    flag->sprite = nullptr;
    for (const LanguageObj& entry : game->languages)
        if (entry.languageIndex == game->dataInGame.currentLanguage) flag->sprite = entry.icon;
    flag->SetEnabled(flag->sprite != nullptr);
}

void SettingPopup::OnEventMusic(bool on) {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->dataInGame.muteMusic = !on;
    game->SaveData();
    // The argument is the same for on and off, so it does not carry the new state; that is already
    // in dataInGame, which is why the flag is set before this call.
    if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->MuteSource(false);
}

void SettingPopup::OnEventSound(bool on) {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->dataInGame.muteSound = !on;
    game->SaveData();
    if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->MuteSource(true);
}

void SettingPopup::OnEventHighContrast(bool on) {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->dataInGame.highContrastTiles = on;
    game->SaveData();
    // With no board in the scene only the saved flag changes.
    if (PlayingManager::Exists(scene())) PlayingManager::Instance(scene())->ShowHighContrastTiles(on);
}

void SettingPopup::OnEventLanguage() {
    Hide(false);
    if (PopupManager* popups = PopupManager::Instance(scene())) popups->Show("language");
}

void SettingPopup::OnEventReplay() {
    Hide(false);
    if (GameManager* game = GameManager::Instance(scene())) game->ReplayLevel();
}

// The first tap makes the count 1 and returns; the second makes it 2, asks for the advert and sets
// it back to 0. The count is passed by reference so that home and levels each keep their own: one
// tap on each asks for nothing.
void SettingPopup::CountForAdvert(int& count) {
    count += 1;
    if (count <= 1) return;
    if (AdProvider* ads = scene().Service<AdProvider>()) ads->ShowInterstitialAd();
    count = 0;
}

void SettingPopup::OnEventHome() {
    CountForAdvert(countAdsHome);
    Hide(false);
    if (GameManager* game = GameManager::Instance(scene())) game->GoHome();
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
}

void SettingPopup::OnEventLevels() {
    CountForAdvert(countAdsLevels);
    Hide(false);
    GameManager* game = GameManager::Instance(scene());
    // Read before GoHome, so that the choice between calendar and level list rests on the mode
    // that was being played.
    const bool daily = game && game->gameMode == GameMode::DAILY;
    if (game) game->GoHome();
    if (ScreenManager* screens = ScreenManager::Instance(scene()))
        screens->Show(daily ? "calendar" : "levels");
}

void SettingPopup::OnEventRate() {
    if (GameManager* game = GameManager::Instance(scene())) game->OnOpenRate();
}

void SettingPopup::OnEventStatistics() {
    Hide(false);
    if (PopupManager* popups = PopupManager::Instance(scene())) popups->Show("statistics");
}

// The popup is fetched but not shown here, because Export opens it once it has an outcome to show.
// The cast gives null when the id is unknown or belongs to another type, and then nothing more
// happens.
void SettingPopup::OnEventExportSave() {
    Hide(false);
    PopupManager* popups = PopupManager::Instance(scene());
    if (auto* files =
            popups ? dynamic_cast<SaveFilePopup*>(popups->GetPopupById(SaveFilePopup::kId)) : nullptr)
        files->Export();
}

void SettingPopup::OnEventImportSave() {
    Hide(false);
    PopupManager* popups = PopupManager::Instance(scene());
    if (auto* files =
            popups ? dynamic_cast<SaveFilePopup*>(popups->GetPopupById(SaveFilePopup::kId)) : nullptr)
        files->Import();
}

void SettingPopup::OnEventOpenRateStore() {
    if (!AppServices::IsWebUrl(rateURL)) {
        log().Warning("[SettingPopup] the rating link '" + rateURL + "' is not a web address; not opened");
        return;
    }
    if (GameManager* game = GameManager::Instance(scene())) {
        // Recorded and saved before the link is tried, so the flag does not depend on whether the
        // address opens.
        game->dataInGame.rateUs = true;
        game->SaveData();
    }
    AppServices* app = scene().Service<AppServices>();
    if (!app || !app->OpenUrl(rateURL))
        log().Warning("[SettingPopup] could not open the rating link " + rateURL);
}

}  // namespace tritile
