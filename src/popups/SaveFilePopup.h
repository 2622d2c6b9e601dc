#pragma once
// The save as a file, from the settings ("savefile"): the export's outcome, the import's confirmation before
// anything is replaced, and its outcome. One panel with a title, a message, a detail line (a file, a folder
// or the reason a file is refused) and either Replace and Cancel, or OK.
#include <filesystem>
#include <string>

#include "localization/LanguageData.h"
#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class GameObject;
class Text;

class SaveFilePopup : public Popup {
  public:
    static constexpr const char* kId = "savefile";

    Ref<Text> title;
    Ref<Text> message;
    Ref<Text> detail;
    Ref<GameObject> confirmButtons;  // Replace and Cancel
    Ref<GameObject> okButton;
    std::filesystem::path file;  // what Replace imports

    // Writes the save to the save folder, named for today, and says where, or why not.
    void Export();
    // Finds the newest save file in the save folder and checks it; a good one is offered for confirmation,
    // else the reason is shown.
    void Import();
    // Replace: the file becomes the save, and the player is taken to the menu of the save just imported.
    void OnEventReplace();

    // Sets the panel's texts in the current language, with Replace and Cancel when `confirm`, else OK.
    void Prepare(LanguageType heading, std::string LanguageData::*text, const std::string& line,
                 bool confirm);

  private:
    // Prepares the panel and opens it when it is not open yet.
    void Say(LanguageType heading, std::string LanguageData::*text, const std::string& line, bool confirm);
};

}  // namespace tritile
