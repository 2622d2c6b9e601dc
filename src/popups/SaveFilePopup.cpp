/*
 * Takes one panel through the export and the import of the save. Export and Import work out an
 * outcome and pass it to Say, which fills the panel through Prepare and then opens it if needed.
 * Import only remembers its choice in `file` and asks; the save is replaced when OnEventReplace
 * runs. Export and Import both need the hub and a save folder with a path, and show a refusal
 * without them.
 */
#include "popups/SaveFilePopup.h"

#include "game/GameManager.h"
#include "game/SaveFile.h"
#include "game/SaveFolder.h"
#include "localization/LanguageText.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile {

// `text` is a pointer to a member, so callers name a message without knowing the language:
// &LanguageData::saveExported reads saveExported from whichever table is picked here.
void SaveFilePopup::Prepare(LanguageType heading, std::string LanguageData::*text, const std::string& line,
                            bool confirm) {
    const GameManager* game = GameManager::Instance(scene());
    const LanguageData* table = game ? game->CurrentLanguageTable() : nullptr;
    const LanguageData english;
    const LanguageData& words = table ? *table : english;
    // The title is a keyed label, so that it follows a change of language like every other.
    if (Text* label = title.get()) {
        if (auto* key = label->gameObject()->GetComponent<LanguageText>()) key->languageType = heading;
        // The label is also written directly, so the heading is right for this showing. A heading
        // the table lacks leaves the old title in place.
        if (const std::string* text = words.Find(heading)) label->text = *text;
    }
    if (Text* label = message.get()) label->text = words.*text;
    if (Text* label = detail.get()) label->text = line;
    if (GameObject* buttons = confirmButtons.get()) buttons->SetActive(confirm);
    if (GameObject* button = okButton.get()) button->SetActive(!confirm);
}

// The texts are set before the panel opens. When it is open already, as after Replace, only its
// contents change: the outcome takes the place of the question.
void SaveFilePopup::Say(LanguageType heading, std::string LanguageData::*text, const std::string& line,
                        bool confirm) {
    Prepare(heading, text, line, confirm);
    PopupManager* popups = PopupManager::Instance(scene());
    if (popups && !isShowing) popups->Show(kId);
}

void SaveFilePopup::Export() {
    GameManager* game = GameManager::Instance(scene());
    const SaveFolder* folder = scene().Service<SaveFolder>();
    if (!game || !folder || folder->path.empty()) {
        Say(LanguageType::exportSave, &LanguageData::saveRefused, "this run keeps no save on the disk",
            false);
        return;
    }
    const auto target = folder->path / SaveFile::FileName(game->Today());
    // An empty string means success; anything else is the reason, shown as the detail line. On
    // success, joining the folder with "" ends it in a separator, so "saves" is shown as "saves/"
    // on most platforms.
    const std::string why = game->ExportSave(target);
    if (why.empty())
        // The folder and the name on lines of their own, so that the name never breaks.
        Say(LanguageType::exportSave, &LanguageData::saveExported,
            (target.parent_path() / "").string() + "\n" + target.filename().string(), false);
    else
        Say(LanguageType::exportSave, &LanguageData::saveRefused, why, false);
}

void SaveFilePopup::Import() {
    const GameManager* game = GameManager::Instance(scene());
    const SaveFolder* folder = scene().Service<SaveFolder>();
    if (!game || !folder || folder->path.empty()) {
        Say(LanguageType::importSave, &LanguageData::saveRefused, "this run keeps no save on the disk",
            false);
        return;
    }
    // Kept in the member because the answer comes later, through OnEventReplace, which must import
    // the very file the question named.
    file = folder->NewestSaveFile();
    if (file.empty()) {
        Say(LanguageType::importSave, &LanguageData::noSaveFile, folder->path.string(), false);
        return;
    }
    // Checked before the question, so a bad file is never offered; checked again by the import itself.
    if (const auto checked = SaveFile::Check(file, game->GetSaveLimits()); !checked) {
        Say(LanguageType::importSave, &LanguageData::saveRefused,
            file.filename().string() + ": " + checked.error, false);
        return;
    }
    // The one call that passes true, so Replace is on display only for a file that has passed the
    // check.
    Say(LanguageType::importSave, &LanguageData::importConfirm, file.filename().string(), true);
}

void SaveFilePopup::OnEventReplace() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    const std::string why = game->ImportSave(file);
    // A refusal returns before the screen changes, so the player stays where they were and reads
    // the reason in the same panel.
    if (!why.empty()) {
        Say(LanguageType::importSave, &LanguageData::saveRefused, file.filename().string() + ": " + why,
            false);
        return;
    }
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
    Say(LanguageType::importSave, &LanguageData::saveImported, file.filename().string(), false);
}

}  // namespace tritile
