#pragma once
// A back arrow that leads to a fixed screen. It fades out while the home screen is on display (there is
// nowhere to go back to) and fades back in when the home screen is left.
#include <string>

#include "runtime/core/Component.h"

namespace tritile {

class CanvasGroup;
class UIAnimation;

class ScreenBackButton : public Component {
  public:
    float fadeDuration = 0.5f;  // seconds
    std::string scene;          // id of the screen the button leads to; names the target, not the Scene
    float alphaStart = 1.f;     // the button's opacity at start

    void OnButtonClicked();
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    void PlayAnimation(UIAnimation& anim);

  protected:
    void Start() override;

  private:
    CanvasGroup& Group();
};

}  // namespace tritile
