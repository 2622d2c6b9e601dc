#include "localization/LanguageText.h"

#include "game/GameManager.h"
#include "runtime/ui/Text.h"

namespace tritile {

void LanguageText::Awake() {
    if (!languageText) languageText = GetComponent<Text>();
    GameManager* manager = GameManager::Instance(scene());
    if (!manager) return;
    manager_ = manager;
    subscription_ = manager->ChangeLanguage.Subscribe([this] { UpdateLanguage(); });
}

void LanguageText::Start() {
    // A layout may add the label after this component.
    if (!languageText) languageText = GetComponent<Text>();
    if (!languageText) log().Warning("[LanguageText] no text label on " + gameObject()->name);
    UpdateLanguage();
}

void LanguageText::OnDestroy() {
    // The hub may go first when the scene is torn down.
    if (GameManager* manager = manager_.get()) manager->ChangeLanguage.Unsubscribe(subscription_);
    manager_ = nullptr;
}

void LanguageText::UpdateLanguage() {
    Text* label = languageText.get();
    GameManager* manager = manager_.get();
    if (!label || !manager) return;
    const LanguageInfor* current = manager->GetCurrentLanguage();
    if (!current) return;
    if (const std::string* text = current->languageData.Find(languageType)) label->text = *text;
}

}  // namespace tritile
