/*
 * Animates one property of an object, such as its position, scale or opacity, from one value to
 * another over time. The static creators find or add the component on the target and fill in its
 * settings; Play then resolves what is to be written, fixes the start value and begins, at once or
 * after a delay. Update advances the clock and Apply writes the eased value. At the end Finish
 * destroys the component, keeps it, or starts the next pass of a loop. Play must come before
 * Apply, which uses the references that Play resolves.
 */
#include "ui/UIAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace tritile {

namespace {

// A checked reference also counts as gone once its target is being destroyed, not only once it is freed.
template <class C>
C* Live(const Ref<C>& ref) {
    C* c = ref.get();
    return c && !c->IsDestroyed() ? c : nullptr;
}

}  // namespace

std::string_view UIAnimation::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    // Reached by a value outside the enum, so an error message can still be built for it.
    return "Unknown";
}

// ---- Creators

UIAnimation* UIAnimation::GetUIAnimation(GameObject& target, Type type) {
    // One animation per type and object: a second request takes over the first, so two never write
    // the same property. A reused one keeps its earlier style, delay, loop type and callbacks,
    // since the creators don't reset them. One already marked destroyed is passed over.
    for (UIAnimation* a : target.GetComponents<UIAnimation>())
        if (a->type == type && !a->isDestroyed) return a;
    auto* a = target.AddComponent<UIAnimation>();
    a->type = type;
    return a;
}

UIAnimation* UIAnimation::Create(GameObject& target, Type type, float to, float duration) {
    UIAnimation* a = GetUIAnimation(target, type);
    // The start value is read in Play, not here, so changes made to the object in between still
    // count.
    a->useCurrentFrom = true;
    a->toValue = to;
    a->duration = duration;
    // The component goes once it finishes without a loop; don't keep the returned pointer beyond
    // that.
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::Create(GameObject& target, Type type, float from, float to, float duration) {
    UIAnimation* a = Create(target, type, to, duration);
    // Undoes the choice made by the shorter overload, so that Play leaves `fromValue` alone.
    a->useCurrentFrom = false;
    a->fromValue = from;
    return a;
}

// None of the creators calls Play, so the caller can still set the style, delay or callbacks
// first.
UIAnimation* UIAnimation::PositionX(GameObject& t, float to, float d) {
    return Create(t, Type::PositionX, to, d);
}
UIAnimation* UIAnimation::PositionX(GameObject& t, float from, float to, float d) {
    return Create(t, Type::PositionX, from, to, d);
}
UIAnimation* UIAnimation::PositionY(GameObject& t, float to, float d) {
    return Create(t, Type::PositionY, to, d);
}
UIAnimation* UIAnimation::PositionY(GameObject& t, float from, float to, float d) {
    return Create(t, Type::PositionY, from, to, d);
}
UIAnimation* UIAnimation::ScaleX(GameObject& t, float to, float d) {
    return Create(t, Type::ScaleX, to, d);
}
UIAnimation* UIAnimation::ScaleX(GameObject& t, float from, float to, float d) {
    return Create(t, Type::ScaleX, from, to, d);
}
UIAnimation* UIAnimation::ScaleY(GameObject& t, float to, float d) {
    return Create(t, Type::ScaleY, to, d);
}
UIAnimation* UIAnimation::ScaleY(GameObject& t, float from, float to, float d) {
    return Create(t, Type::ScaleY, from, to, d);
}
UIAnimation* UIAnimation::RotationZ(GameObject& t, float to, float d) {
    return Create(t, Type::RotationZ, to, d);
}
UIAnimation* UIAnimation::RotationZ(GameObject& t, float from, float to, float d) {
    return Create(t, Type::RotationZ, from, to, d);
}
UIAnimation* UIAnimation::Width(GameObject& t, float to, float d) {
    return Create(t, Type::Width, to, d);
}
UIAnimation* UIAnimation::Width(GameObject& t, float from, float to, float d) {
    return Create(t, Type::Width, from, to, d);
}
UIAnimation* UIAnimation::Height(GameObject& t, float to, float d) {
    return Create(t, Type::Height, to, d);
}
UIAnimation* UIAnimation::Height(GameObject& t, float from, float to, float d) {
    return Create(t, Type::Height, from, to, d);
}
UIAnimation* UIAnimation::Alpha(GameObject& t, float to, float d) {
    return Create(t, Type::Alpha, to, d);
}
UIAnimation* UIAnimation::Alpha(GameObject& t, float from, float to, float d) {
    return Create(t, Type::Alpha, from, to, d);
}

UIAnimation* UIAnimation::Color(Graphic& target, tritile::Color to, float d) {
    // Only the object is taken from the target here; Play looks up its Graphic again.
    UIAnimation* a = GetUIAnimation(*target.gameObject(), Type::Color);
    a->useCurrentFrom = true;
    a->toColor = to;
    a->duration = d;
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::Color(Graphic& target, tritile::Color from, tritile::Color to, float d) {
    UIAnimation* a = Color(target, to, d);
    a->useCurrentFrom = false;
    a->fromColor = from;
    return a;
}

void UIAnimation::DestroyAllAnimations(GameObject& target) {
    for (UIAnimation* a : target.GetComponents<UIAnimation>()) {
        a->isPlaying = false;
        // Destroy leaves the component in place for the moment; this flag makes Play, Complete and
        // GetUIAnimation ignore it from now on. OnAnimationFinished is not raised.
        a->isDestroyed = true;
        a->Destroy();
    }
}

// ---- Values

float UIAnimation::EasedFraction(float elapsed) const {
    // A duration of zero or less counts as finished, which also avoids the division. Otherwise
    // time beyond the duration is cut off: 0.2 s of 0.4 s gives t = 0.5, which EaseIn turns into
    // 0.125 and EaseOut into 0.875.
    const float t = duration > 0 ? std::min(elapsed, duration) / duration : 1.f;
    switch (style) {
        case Style::EaseIn:
            return t * t * t;
        case Style::EaseOut:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Style::Custom:
            return animationCurve.Evaluate(t);
        case Style::Linear:
            break;
    }
    return t;
}

float UIAnimation::ValueAt(float elapsed) const {
    // Not clamped: a custom curve may overshoot on purpose.
    return fromValue + (toValue - fromValue) * EasedFraction(elapsed);
}

tritile::Color UIAnimation::ColorAt(float elapsed) const {
    return Lerp(fromColor, toColor, EasedFraction(elapsed));
}

// ---- Playing

void UIAnimation::ReportMissing(std::string_view what) const {
    log().Error("[UIAnimation] Cannot play " + std::string(TypeName(type)) + " on " + gameObject()->name +
                ": it has no " + std::string(what) + ".");
}

// Finds what the type writes to and keeps it for ReadValue and Apply. On false, Play gives up
// before touching any value.
bool UIAnimation::ResolveTarget() {
    GameObject& o = *gameObject();
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = o.rect();
            if (!rectT) ReportMissing("RectTransform");
            return rectT != nullptr;
        case Type::ScaleX:
        case Type::ScaleY:
        case Type::RotationZ:
            return true;  // every object has a transform
        case Type::Color:
            graphic = o.GetComponent<Graphic>();
            if (!graphic) ReportMissing("Graphic");
            return static_cast<bool>(graphic);
        case Type::Alpha: {
            CanvasGroup* group = o.GetComponent<CanvasGroup>();
            if (!group) {
                // Only here to fade: the faded object must still take taps as before.
                group = o.AddComponent<CanvasGroup>();
                group->blocksRaycasts = false;
                // Lets Finish remove a group that was added for the fade and spare one the object
                // already had. The flag stays set through the passes of a loop, although later
                // passes find the group in place.
                canvasGroupAdded = true;
            }
            canvasGroup = group;
            return true;
        }
    }
    // Only a type outside the enum gets here.
    ReportMissing("target for type " + std::to_string(static_cast<int>(type)));
    return false;
}

float UIAnimation::ReadValue() const {
    const GameObject& o = *gameObject();
    switch (type) {
        case Type::PositionX:
            return rectT->anchoredPosition.x;
        case Type::PositionY:
            return rectT->anchoredPosition.y;
        case Type::ScaleX:
            return o.localScale().x;
        case Type::ScaleY:
            return o.localScale().y;
        case Type::RotationZ:
            return o.localRotation();
        case Type::Width:
            return rectT->sizeDelta.x;
        case Type::Height:
            return rectT->sizeDelta.y;
        case Type::Alpha:
            return canvasGroup->alpha;
        case Type::Color:
            // Play reads a colour straight from the Graphic, as it doesn't fit in a float.
            break;
    }
    return fromValue;
}

void UIAnimation::Apply(float elapsed) {
    GameObject& o = *gameObject();
    switch (type) {
        case Type::PositionX:
            rectT->anchoredPosition.x = ValueAt(elapsed);
            return;
        case Type::PositionY:
            rectT->anchoredPosition.y = ValueAt(elapsed);
            return;
        case Type::Width:
            rectT->sizeDelta.x = ValueAt(elapsed);
            return;
        case Type::Height:
            rectT->sizeDelta.y = ValueAt(elapsed);
            return;
        case Type::ScaleX: {
            // Reads the whole scale back and changes one axis, so ScaleX and ScaleY can run side
            // by side on one object.
            Vec3 s = o.localScale();
            s.x = ValueAt(elapsed);
            o.SetLocalScale(s);
            return;
        }
        case Type::ScaleY: {
            Vec3 s = o.localScale();
            s.y = ValueAt(elapsed);
            o.SetLocalScale(s);
            return;
        }
        case Type::RotationZ:
            o.SetLocalRotation(ValueAt(elapsed));
            return;
        case Type::Color:
            // Checked at each write, because the Graphic can be destroyed while the animation
            // runs.
            if (Graphic* g = Live(graphic)) {
                g->color = ColorAt(elapsed);
                return;
            }
            log().Error("[UIAnimation] Color on " + o.name + ": its Graphic has gone.");
            break;
        case Type::Alpha:
            if (CanvasGroup* g = Live(canvasGroup)) {
                g->alpha = ValueAt(elapsed);
                return;
            }
            log().Error("[UIAnimation] Alpha on " + o.name + ": its CanvasGroup has gone.");
            break;
    }
    // The target went away under a running animation: stop rather than report it every frame.
    Stop();
}

void UIAnimation::Play() {
    // Covers both this class's own mark and a component destroyed from elsewhere.
    if (isDestroyed || IsDestroyed()) return;
    if (!ResolveTarget()) return;
    if (useCurrentFrom) {
        if (type == Type::Color)
            fromColor = graphic->color;
        else
            fromValue = ReadValue();
    }
    // Before the delay on purpose: with a startDelay, the object shows its start value while it
    // waits.
    if (startOnFirstFrame) Apply(0);
    // Playing again during a delay cancels the earlier wait, so the run doesn't begin twice.
    StopRoutine(delayRoutine_);
    delayRoutine_ = 0;
    if (startDelay > 0) {
        // A run already under way stands still during the new delay.
        isPlaying = false;
        delayRoutine_ = StartRoutine(BeginAfterDelay());
    } else {
        Begin();
    }
}

Routine UIAnimation::BeginAfterDelay() {
    co_await Wait(startDelay);
    // The wait is over, so a later Stop or Play has no routine left to cancel.
    delayRoutine_ = 0;
    Begin();
}

void UIAnimation::Begin() {
    isPlaying = true;
    elapsed_ = 0;
    elapsedTime = 0;
    runFrame_ = time().frameCount;
}

// Leaves the property at its present value and raises no callback; the component stays and can be
// played again.
void UIAnimation::Stop() {
    isPlaying = false;
    StopRoutine(delayRoutine_);
    delayRoutine_ = 0;
}

void UIAnimation::Complete() {
    // An animation still in its start delay is not playing, so Complete does nothing to it. On a
    // looping one it ends the current pass and Finish begins the next.
    if (!isPlaying || isDestroyed) return;
    Apply(duration);
    Finish();
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

void UIAnimation::Update() {
    // The frame that began the run does not count towards it, whatever the order of Updates within it.
    if (!isPlaying || time().frameCount == runFrame_) return;
    elapsed_ += time().frameStep;
    elapsedTime = static_cast<float>(ToSeconds(elapsed_));
    const bool done = Reached(elapsed_, ToTicks(duration));
    // A run that ends within the wait tolerance of its duration still shows its exact final value.
    Apply(done ? std::max(elapsedTime, duration) : elapsedTime);
    // Apply stops the run when its target has gone; such a run ends without callbacks and without
    // destroying the component.
    if (!isPlaying || !done) return;
    Finish();
}

void UIAnimation::Finish() {
    isPlaying = false;
    switch (loopType) {
        case LoopType::None: {
            if (destroyOnFinish) {
                // Marked before the callbacks run: one that asks for the same type of animation on
                // this object then gets a new component, not this dying one.
                isDestroyed = true;
                if (CanvasGroup* g = Live(canvasGroup); g && canvasGroupAdded) g->Destroy();
                Destroy();
            }
            const auto callbacks = OnAnimationFinished;  // a callback may add or clear callbacks
            for (const auto& callback : callbacks)
                if (callback) callback(gameObject());
            return;
        }
        case LoopType::Reverse:
            // Play would otherwise read the current value over the swapped start. A run from 0 to
            // 1 is followed by 1 to 0, then 0 to 1 again, each after startDelay.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            return;
        case LoopType::Repeat:
            break;
    }
    Play();  // Repeat, and any value the layout may hold beyond the known ones
}

}  // namespace tritile
