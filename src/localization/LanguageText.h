#pragma once
// A label that shows a fixed phrase in the current language, found by its key. It registers with the language
// service's ChangeLanguage once, when created, and refreshes itself whenever the language changes, active or
// not.
#include "localization/LanguageType.h"
#include "runtime/core/Ref.h"
#include "runtime/platform/EventList.h"
#include "ui/MonoHandler.h"
#include "ui/SceneInterface.h"

namespace tritile {

class LanguageService;
class Text;

class LanguageText : public MonoHandler {
  public:
    LanguageType languageType = LanguageType::play;  // set in the layout
    Ref<Text> languageText;                          // the label on the same object, found when created

    // Puts the current table's text for languageType on the label. Without a table, for freeGoldInfor and
    // for a value that is no key, the label keeps its text.
    void UpdateLanguage();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    InterfaceRef<LanguageService> manager_;
    EventList<>::Id subscription_ = 0;
};

}  // namespace tritile
