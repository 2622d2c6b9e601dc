#pragma once
// Every popup of the shipped layout opened over the screen on display, each way it can be, for the tests that
// look at all of them; a popup added later is looked at too.
#include <functional>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "common/BoosterType.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "popups/SaveFilePopup.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace tritile::test {

// A player well into the campaign, past the guide, with gold to spend.
inline const KeyValueStore::Entries kSeasonedPlayer = {
    {"DataInGame", R"({"gold":1250,"lastLevel":6,"tutorial":false})"},
    {"Level_1", R"({"star":2,"bestTime":20,"isComplete":true})"}};

// One way a popup is opened: what it is handed, and what the game holds first.
struct Opening {
    std::string name;
    PopupData data;
    std::function<void(GameManager&)> before = [](GameManager&) {};
};

// The popups that show something else for what they are handed; any other opens with nothing.
inline std::vector<Opening> OpeningsOf(const std::string& id) {
    if (id == "result")
        return {{"won", {35, 30, 3}, [](GameManager& game) { game.IsGameOver = false; }},
                {"lost", {35, 30, 0}, [](GameManager& game) { game.IsGameOver = true; }}};
    if (id == BoosterManager::kTutorialPopup)
        return {{"undo", {BoosterType::UNDO}},
                {"hint", {BoosterType::HINT}},
                {"shuffle", {BoosterType::SHUFFLE}}};
    if (id == SaveFilePopup::kId) {
        // The longest things it says: the import's question, and a refusal naming a file and its reason.
        auto saying = [](std::string LanguageData::*text, std::string line, bool confirm) {
            return [text, line, confirm](GameManager& game) {
                auto* popup = static_cast<SaveFilePopup*>(
                    PopupManager::Instance(game.scene())->GetPopupById(SaveFilePopup::kId));
                popup->Prepare(LanguageType::importSave, text, line, confirm);
            };
        };
        return {
            {"confirm", {}, saying(&LanguageData::importConfirm, "tritile-save-2026-12-24.json", true)},
            {"refused",
             {},
             saying(&LanguageData::saveRefused,
                    "tritile-save-2026-12-24.json: DataInGame: currentLanguage 8 is out of range", false)},
            {"no file", {}, saying(&LanguageData::noSaveFile, "/home/player/.local/share/tritile", false)}};
    }
    return {{"", {}}};
}

// Opens each popup each way over the screen on display, hands it to `look` (with "id way") once its
// entrance is over, then closes it.
inline void ForEveryPopup(WholeGame& whole, const std::function<void(Popup&, const std::string&)>& look) {
    PopupManager& popups = *PopupManager::Instance(whole.scene);
    GameManager& game = *GameManager::Instance(whole.scene);
    const std::vector<PopupInfo> infos = popups.popupInfos;
    for (const PopupInfo& info : infos)
        for (const Opening& opening : OpeningsOf(info.popupId)) {
            opening.before(game);
            popups.Show(info.popupId, opening.data);
            whole.Wait(0.7f);
            Popup* popup = popups.GetPopupById(info.popupId);
            if (!popup) {
                ADD_FAILURE() << "no popup " << info.popupId;
                continue;
            }
            look(*popup, info.popupId + " " + opening.name);
            popup->Hide(false);
            popups.ClearPopup();
            whole.Wait(0.5f);
        }
    game.IsGameOver = false;
}

}  // namespace tritile::test
