#pragma once
// The offer of free gold for a rewarded video, reached from the gold display. It states the amount; its watch
// button is bound in the layout to GameManager::OnEventEarnFreeGold, which asks for the video and grants the
// gold. Each showing rebuilds the offer, so it reads in the language of the moment.
#include <string>

#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class Text;

class FreeGoldPopup : public Popup {
  public:
    Ref<Text> goldText;  // the offer
    std::string sb;      // the offer, rebuilt at each showing

    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;
};

}  // namespace tritile
