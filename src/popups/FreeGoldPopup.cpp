#include "popups/FreeGoldPopup.h"

#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "runtime/ui/Text.h"

namespace tritile {

void FreeGoldPopup::OnShowing(const PopupData& inData) {
    const GameManager* game = GameManager::Instance(scene());
    if (Text* offer = goldText.get(); offer && game) {
        const LanguageInfor* language = game->GetCurrentLanguage();
        const LanguageData english;
        const LanguageData& texts = language ? language->languageData : english;
        // A table may split the sentence around the amount; the built-in English one says it on both sides.
        sb.clear();
        sb += texts.freeGoldInfor_1;
        sb += " ";
        sb += std::to_string(game->GOLD_FREE_WATCH_VIDEO);
        sb += " ";
        sb += texts.freeGoldInfor_2;
        offer->text = sb;
    }
    Popup::OnShowing(inData);
}

}  // namespace tritile
