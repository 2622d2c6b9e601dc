#pragma once
// The offer made when the tray has just filled up: watch a rewarded video to play on, or give the level up.
// The decline button is held back for the first seconds of every showing, so the offer is seen before it
// can be refused.
#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class GameObject;

class SecondChancePopup : public Popup {
  public:
    static constexpr float kDeclineHeldBack = 4.0f;
    static constexpr float kLossDelay = 0.1f;

    Ref<GameObject> buttonReplay;  // the decline button

    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;
    void OnEventWatchVideo();
    void OnEventGameOver();

  private:
    // Each video asked for; an answer that is not for the latest, or comes twice, grants nothing.
    int videoAsked_ = 0;
    bool answered_ = true;
};

}  // namespace tritile
