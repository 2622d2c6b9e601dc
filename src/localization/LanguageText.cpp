/*
 * Ties a label to the language service for as long as the component lives. Awake looks up both and
 * subscribes, Start writes the first text, each ChangeLanguage event writes it again, and
 * OnDestroy ends the subscription. UpdateLanguage leaves the label alone while the label, service
 * or table is missing.
 */
#include "localization/LanguageText.h"

#include "localization/LanguageService.h"
#include "runtime/ui/Text.h"

namespace tritile {

void LanguageText::Awake() {
    if (!languageText) languageText = GetComponent<Text>();
    LanguageService* manager = FindInterface<LanguageService>(scene());
    if (!manager) return;
    manager_ = manager;
    // The callback holds a bare this, so the subscription must not outlive the component;
    // OnDestroy removes it by this id.
    subscription_ = manager->ChangeLanguage.Subscribe([this] { UpdateLanguage(); });
}

void LanguageText::Start() {
    // A layout may add the label after this component.
    if (!languageText) languageText = GetComponent<Text>();
    if (!languageText) log().Warning("[LanguageText] no text label on " + gameObject()->name);
    UpdateLanguage();
}

void LanguageText::OnDestroy() {
    // The service may go first when the scene is torn down.
    if (LanguageService* manager = manager_.get()) manager->ChangeLanguage.Unsubscribe(subscription_);
    manager_ = nullptr;
}

void LanguageText::UpdateLanguage() {
    Text* label = languageText.get();
    LanguageService* manager = manager_.get();
    if (!label || !manager) return;
    const LanguageData* current = manager->CurrentLanguageTable();
    if (!current) return;
    if (const std::string* text = current->Find(languageType)) label->text = *text;
}

}  // namespace tritile
