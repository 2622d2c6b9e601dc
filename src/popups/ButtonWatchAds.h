#pragma once
// Put on a watch-video button: the button can be pressed only while the ad service has a rewarded video
// ready, and not again for a moment after each press, so one eager double tap asks for one video. The
// button's own click (the reward request) is bound in the layout and runs besides this.
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class Button;

class ButtonWatchAds : public MonoHandler {
  public:
    static constexpr float kPauseAfterClick = 0.5f;

    Ref<Button> button;    // the button on the same object, found when this is created
    bool isUpdate = true;  // the button follows the ad service every frame

    // A press went through: the button rests for kPauseAfterClick before it follows the ad service again.
    void OnPointerClick();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace tritile
