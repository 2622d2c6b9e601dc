#pragma once
// One full-screen view (menu, level select, board, ...). The ScreenManager owns the switching; a screen only
// knows how to appear and disappear. Hidden screens stay active, merely transparent and passive, so their
// state and timed sequences survive a switch.
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/MonoHandler.h"
#include "ui/TransitionInfo.h"

namespace tritile {

struct RectTransform;
class UIAnimation;

class Screen : public MonoHandler {
  public:
    std::string id;  // set in the layout
    TransitionInfo showTransition;
    TransitionInfo hideTransition;
    Ref<CanvasGroup> canvasGroup;  // filled on first use by CG

    // Called once by the manager at start, before the screen is first hidden.
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    // The device back key while this screen is on display; the base ignores it.
    virtual void Back() {}
    virtual void Hide(bool back, bool immediate);

    const std::string& Id() const { return id; }
    // The screen's interface rectangle; null when its object is not an interface node.
    RectTransform* RectT() const;
    // The cached opacity group, else the object's, else a new one; cached either way.
    CanvasGroup* CG();

  protected:
    void Transition(const TransitionInfo& info, bool back, bool immediate, bool show);
    void StartFadeAnimation(const TransitionInfo& info, bool show, float duration);
    void StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration);
    void SetVisibility(bool visible);

  private:
    void Play(UIAnimation& animation, const TransitionInfo& info, bool show);
    void StopTransition();

    Ref<UIAnimation> transition_;  // the animation of the transition in progress
};

}  // namespace tritile
