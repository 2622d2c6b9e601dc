#pragma once
// Base of every dialog shown above the screens. The PopupManager opens it; it closes itself, usually from one
// of its buttons with Hide(false). Its object is normally built by PopupFrame: a dim backdrop that takes
// every tap, and `animContainer`, the panel the entrance moves or scales.
//
// A popup is hidden (object inactive), entering (isShowing and isPlayingAnimation), shown (isShowing) or
// leaving (isShowing, exit fade running). Closing it while it enters first plays the entrance to its end:
// a button pressed then takes effect, rather than leaving the popup on screen off the open list. While it
// leaves, its buttons no longer take taps; opened again then, it enters again rather than vanish while
// listed.
//
// OnShowing and Hide are overloaded: a popup that overrides one form adds `using Popup::OnShowing;` (or
// Hide) to keep the others callable on it.
#include <any>
#include <functional>
#include <vector>

#include "runtime/core/AnimationCurve.h"
#include "runtime/core/Ref.h"
#include "ui/UIHandler.h"

namespace tritile {

class GameObject;
class UIAnimation;

// Values passed into a popup when it opens and out of it when it closes, read back with std::any_cast.
using PopupData = std::vector<std::any>;
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;
using PopupAction = std::function<void()>;

class Popup : public UIHandler {
  public:
    enum class AnimType : int {
        Fade = 0,
        Zoom = 1,
        LeftToRight = 2,
        RightToLeft = 3,
        TopToBottom = 4,
        BottomToTop = 5,
    };

    bool canBackClosePopup = true;  // the back key may close this popup
    bool skipAddPopup = false;      // opening it leaves the open list (and the back key) alone
    float animDuration = 0.3f;      // seconds, entrance and exit
    AnimType animType = AnimType::Zoom;
    // The zoom's scale over the entrance: a small overshoot before it settles at full size.
    AnimationCurve animCurve{{{0, 0, 0, 3.2f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}}};
    Ref<GameObject> animContainer;
    bool isShowing = false;
    bool isPlayingAnimation = false;
    PopupClosed callback;  // called when the popup is hidden

    virtual void Initialize() {}
    virtual void Hide(bool cancelled);
    virtual void Hide(bool cancelled, bool visibleObject);
    virtual void OnShowing(const PopupData& /*inData*/) {}
    virtual void OnShowing(const PopupAction& /*action*/) {}
    // Tells the manager the popup is no longer on display.
    virtual void OnHiding();

    bool CanBackClosePopup() const { return canBackClosePopup; }
    bool SkipAddPopup() const { return skipAddPopup; }

    // Called by the manager. A popup still showing only takes the new callback.
    void Show(const PopupData& inData, PopupClosed closed, const PopupAction& action);
    // Calls the callback with `outData`, then fades out and leaves the object active only if `visibleObject`.
    void Hide(bool cancelled, const PopupData& outData, bool visibleObject);

    // Brings a running entrance to its end at once.
    void FinishEntrance();

    void DoFadeAnim();
    void DoZoomAnim();
    void DoMoveAnim(float rangeX, float rangeY);

  private:
    bool leaving_ = false;  // its exit fade runs
    // Starts an animation of this popup, `finished` being its only finish callback.
    void Run(UIAnimation& animation, std::function<void(GameObject*)> finished = {});
};

}  // namespace tritile
