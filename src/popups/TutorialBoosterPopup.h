#pragma once
// The introduction of a booster, opened by BoosterManager with the booster's type: its picture and what it
// does. The booster's own button shines through above it, so the player can try it at once.
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class GameObject;
class Text;

class TutorialBoosterPopup : public Popup {
  public:
    std::vector<Ref<GameObject>> boosterInfors;  // undo, hint, shuffle: one is shown
    std::vector<Ref<Text>> inforTexts;           // what each does, in the player's language

    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;
    void OnEventClose() { Hide(false); }
};

}  // namespace tritile
