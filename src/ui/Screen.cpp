#include "ui/Screen.h"

#include "runtime/core/GameObject.h"
#include "ui/UIAnimation.h"

namespace tritile {

void Screen::Show(bool back, bool immediate) {
    Transition(showTransition, back, immediate, true);
}

void Screen::Hide(bool back, bool immediate) {
    Transition(hideTransition, back, immediate, false);
}

RectTransform* Screen::RectT() const {
    return gameObject()->rect();
}

CanvasGroup* Screen::CG() {
    if (CanvasGroup* cached = canvasGroup.get(); cached && !cached->IsDestroyed()) return cached;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    group->fadesAsOne = true;  // a screen fades as one picture
    canvasGroup = group;
    return group;
}

void Screen::Transition(const TransitionInfo& info, bool back, bool immediate, bool show) {
    StopTransition();
    if (!info.animate) {
        SetVisibility(show);
    } else {
        SetVisibility(true);
        const float duration = immediate ? 0.f : info.animationDuration;
        switch (info.animationType) {
            case TransitionInfo::Type::Fade:
                StartFadeAnimation(info, show, duration);
                break;
            case TransitionInfo::Type::Swipe:
                StartSwipeAnimation(info, show, back, duration);
                break;
            default:
                break;
        }
        // The zero-length animation only lands next frame; an immediate hide must not wait for it.
        if (immediate && !show) SetVisibility(false);
    }
    info.onTransition.Invoke();
}

void Screen::StartFadeAnimation(const TransitionInfo& info, bool show, float duration) {
    Play(*UIAnimation::Alpha(*gameObject(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration), info, show);
}

void Screen::StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration) {
    const float w = gameObject()->RectSize().x;
    // Forward: the old screen leaves to the left, the new one comes from the right; back mirrors it.
    const float from = show ? (back ? -w : w) : 0.f;
    const float to = show ? 0.f : (back ? w : -w);
    Play(*UIAnimation::PositionX(*gameObject(), from, to, duration), info, show);
}

void Screen::Play(UIAnimation& animation, const TransitionInfo& info, bool show) {
    animation.style = info.animationStyle;
    animation.animationCurve = info.animationCurve;
    animation.startOnFirstFrame = true;
    if (!show) animation.OnAnimationFinished.push_back([this](GameObject*) { SetVisibility(false); });
    animation.Play();
    transition_ = &animation;
}

void Screen::SetVisibility(bool visible) {
    CanvasGroup* group = CG();
    group->alpha = visible ? 1.f : 0.f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

void Screen::StopTransition() {
    UIAnimation* running = transition_.get();
    transition_ = {};
    if (!running || running->isDestroyed || !running->isPlaying) return;
    // Cut short, a hide's finish would blank the screen that is now being shown.
    running->Stop();
    running->OnAnimationFinished.clear();
    // Every swipe starts or ends at the rest position, so a cut swipe goes back there.
    if (running->type == UIAnimation::Type::PositionX && running->rectT)
        running->rectT->anchoredPosition.x = 0;
}

}  // namespace tritile
