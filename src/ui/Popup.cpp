#include "ui/Popup.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "ui/PopupManager.h"
#include "ui/UIAnimation.h"

namespace tritile {

void Popup::Show(const PopupData& inData, PopupClosed closed, const PopupAction& action) {
    callback = std::move(closed);
    if (leaving_) {
        // Opened again while it fades out: the open list names it once more, so it must not vanish at the
        // fade's end. The fade stops where it is and the entrance plays from the start.
        for (UIAnimation* fade : gameObject()->GetComponents<UIAnimation>())
            if (fade->type == UIAnimation::Type::Alpha) fade->Stop();
        leaving_ = false;
        isShowing = false;
    }
    if (isShowing || isPlayingAnimation) return;
    isShowing = true;
    isPlayingAnimation = true;
    // The last exit fade left the group clear, and the move entrances do not fade it back.
    CG()->alpha = 1;
    CG()->interactable = true;
    gameObject()->SetActive(true);
    gameObject()->SetAsLastSibling();  // the popup opened last is drawn over the others, as the list says

    const Vec2 screen = scene().screenSize();
    switch (animType) {
        case AnimType::Fade:
            DoFadeAnim();
            break;
        case AnimType::Zoom:
            DoZoomAnim();
            break;
        case AnimType::LeftToRight:
            DoMoveAnim(-screen.x, 0);
            break;
        case AnimType::RightToLeft:
            DoMoveAnim(screen.x, 0);
            break;
        case AnimType::TopToBottom:
            DoMoveAnim(0, screen.y);
            break;
        case AnimType::BottomToTop:
            DoMoveAnim(0, -screen.y);
            break;
        default:
            isPlayingAnimation = false;  // no entrance: it could otherwise never be closed
            break;
    }
    OnShowing(inData);
    OnShowing(action);
}

void Popup::Run(UIAnimation& animation, std::function<void(GameObject*)> finished) {
    animation.startOnFirstFrame = true;
    // A reused animation component may still hold the callback of an earlier run.
    animation.OnAnimationFinished.clear();
    if (finished) animation.OnAnimationFinished.push_back(std::move(finished));
    animation.Play();
}

void Popup::DoFadeAnim() {
    Run(*UIAnimation::Alpha(*gameObject(), 0, 1, animDuration),
        [this](GameObject*) { isPlayingAnimation = false; });
}

void Popup::DoZoomAnim() {
    UIAnimation* fade = UIAnimation::Alpha(*gameObject(), 0, 1, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    Run(*fade, [this](GameObject*) { isPlayingAnimation = false; });
    GameObject* panel = animContainer.get();
    if (!panel) return;
    for (UIAnimation* scale :
         {UIAnimation::ScaleX(*panel, 0, 1, animDuration), UIAnimation::ScaleY(*panel, 0, 1, animDuration)}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        Run(*scale);
    }
}

void Popup::DoMoveAnim(float rangeX, float rangeY) {
    GameObject* panel = animContainer.get();
    if (!panel || !panel->rect()) {
        // Nothing to move: the entrance is over before it began.
        isPlayingAnimation = false;
        return;
    }
    const Vec2 rest = panel->rect()->anchoredPosition;
    UIAnimation* x = UIAnimation::PositionX(*panel, rest.x + rangeX, rest.x, animDuration);
    UIAnimation* y = UIAnimation::PositionY(*panel, rest.y + rangeY, rest.y, animDuration);
    Run(*x);
    Run(*y, [this](GameObject*) { isPlayingAnimation = false; });
}

void Popup::Hide(bool cancelled) {
    Hide(cancelled, PopupData{}, false);
}

void Popup::Hide(bool cancelled, bool visibleObject) {
    Hide(cancelled, PopupData{}, visibleObject);
}

void Popup::FinishEntrance() {
    for (GameObject* animated : {gameObject(), animContainer.get()})
        if (animated)
            for (UIAnimation* animation : animated->GetComponents<UIAnimation>()) animation->Complete();
    isPlayingAnimation = false;
}

void Popup::Hide(bool cancelled, const PopupData& outData, bool visibleObject) {
    if (!isShowing) return;
    if (isPlayingAnimation) FinishEntrance();
    if (callback) callback(cancelled, outData);
    CG()->interactable = false;  // a second tap on a button while it fades out would act twice
    leaving_ = true;
    if (PopupManager* manager = PopupManager::Instance(scene())) manager->RemovePopupOpen(this);

    UIAnimation* fade = UIAnimation::Alpha(*gameObject(), 1, 0, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    Run(*fade, [this, visibleObject](GameObject* object) {
        object->SetActive(visibleObject);
        leaving_ = false;
        isShowing = false;
        isPlayingAnimation = false;
    });
    OnHiding();
}

void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::Instance(scene())) manager->OnPopupHiding(this);
}

}  // namespace tritile
