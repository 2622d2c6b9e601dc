#pragma once
// How a screen appears or disappears: at once, or by a fade or a sideways swipe. A plain record the layout
// fills; the defaults give a short fade so a screen the layout forgets to configure still switches softly.
#include "runtime/core/AnimationCurve.h"
#include "runtime/ui/CallbackList.h"
#include "ui/UIAnimation.h"

namespace tritile {

struct TransitionInfo {
    enum class Type : int { Fade = 0, Swipe = 1 };
    using OnTransitionEvent = CallbackList<>;

    bool animate = true;  // false: the screen is switched on or off at once
    Type animationType = Type::Fade;
    float animationDuration = 0.3f;  // seconds
    UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);  // for the Custom style
    // Raised when a transition through this record begins, animated or not.
    OnTransitionEvent onTransition;
};

}  // namespace tritile
