/*
 * Fits the popup to the booster in its data: OnShowing leaves one picture active and fills the
 * descriptions from the current language table.
 */
#include "popups/TutorialBoosterPopup.h"

#include <any>

#include "common/BoosterType.h"
#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace tritile {

namespace {

constexpr std::string LanguageData::*kInfors[] = {
    &LanguageData::boosterUndoInfor, &LanguageData::boosterHintInfor, &LanguageData::boosterShuffleInfor};

}  // namespace

void TutorialBoosterPopup::OnShowing(const PopupData& inData) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // that case is treated like empty data.
    const auto* type = inData.empty() ? nullptr : std::any_cast<BoosterType>(&inData.front());
    // Booster value 2 becomes index 1, the hint picture; -1 matches no index, so without a booster
    // each picture is hidden.
    const int shown = type ? static_cast<int>(*type) - 1 : -1;
    if (!type) log().Warning("[TutorialBoosterPopup] opened without a booster; none is introduced");
    for (std::size_t i = 0; i < boosterInfors.size(); ++i)
        if (GameObject* infor = boosterInfors[i].get()) infor->SetActive(static_cast<int>(i) == shown);
    const GameManager* game = GameManager::Instance(scene());
    const LanguageData* table = game ? game->CurrentLanguageTable() : nullptr;
    const LanguageData english;
    for (std::size_t i = 0; i < inforTexts.size() && i < std::size(kInfors); ++i)
        if (Text* text = inforTexts[i].get()) text->text = (table ? *table : english).*kInfors[i];
}

}  // namespace tritile
