#pragma once
// Animates one number (or one colour) of an interface object over time: a position, scale, rotation, size,
// colour or opacity, with an easing, an optional start delay, looping and finish callbacks.
//
//   auto* fade = UIAnimation::Alpha(*panel, 0.f, 1.f, 0.3f);
//   fade->style = UIAnimation::Style::EaseOut;
//   fade->OnAnimationFinished.push_back([](GameObject* o) { ... });
//   fade->Play();
//
// A run is counted in game ticks and ends with the same rule as waits (GameTime.h), so a run of d seconds
// started in frame N ends in the same frame as a wait of d started there. The frame that starts a run does
// not advance it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/AnimationCurve.h"
#include "runtime/core/GameTime.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
struct RectTransform;

class UIAnimation : public MonoHandler {
  public:
    enum class Type : int {
        PositionX = 0,  // anchored position
        PositionY = 1,
        ScaleX = 2,  // local scale
        ScaleY = 3,
        RotationZ = 4,  // local rotation, degrees
        Width = 5,      // size delta
        Height = 6,
        Color = 7,  // the drawable's colour
        Alpha = 8,  // the opacity group's alpha
    };
    enum class LoopType : int { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style : int { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishCallback = std::function<void(GameObject*)>;

    std::string id;  // group name of animations placed in the layout
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 1.f;  // seconds
    float startDelay = 0;  // seconds
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float elapsedTime = 0;  // seconds into the current run; follows the tick count, writing it has no effect
    float fromValue = 0, toValue = 0;
    tritile::Color fromColor = tritile::Color::White(), toColor = tritile::Color::White();
    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    RectTransform* rectT = nullptr;  // owned by the object, lives as long as this component
    Ref<Graphic> graphic;
    Ref<CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;
    // Called with the animated object when a run without looping ends.
    std::vector<FinishCallback> OnAnimationFinished;

    // Creators: reuse the object's live animation of that type (keeping its other settings) or add one. The
    // form with `from` starts there; the form without starts from the current value when played.
    static UIAnimation* PositionX(GameObject& target, float to, float duration);
    static UIAnimation* PositionX(GameObject& target, float from, float to, float duration);
    static UIAnimation* PositionY(GameObject& target, float to, float duration);
    static UIAnimation* PositionY(GameObject& target, float from, float to, float duration);
    static UIAnimation* ScaleX(GameObject& target, float to, float duration);
    static UIAnimation* ScaleX(GameObject& target, float from, float to, float duration);
    static UIAnimation* ScaleY(GameObject& target, float to, float duration);
    static UIAnimation* ScaleY(GameObject& target, float from, float to, float duration);
    static UIAnimation* RotationZ(GameObject& target, float to, float duration);
    static UIAnimation* RotationZ(GameObject& target, float from, float to, float duration);
    static UIAnimation* Width(GameObject& target, float to, float duration);
    static UIAnimation* Width(GameObject& target, float from, float to, float duration);
    static UIAnimation* Height(GameObject& target, float to, float duration);
    static UIAnimation* Height(GameObject& target, float from, float to, float duration);
    static UIAnimation* Alpha(GameObject& target, float to, float duration);
    static UIAnimation* Alpha(GameObject& target, float from, float to, float duration);
    static UIAnimation* Color(Graphic& target, tritile::Color to, float duration);
    static UIAnimation* Color(Graphic& target, tritile::Color from, tritile::Color to, float duration);

    // The object's first animation of `type` that is not being removed, or a new one.
    static UIAnimation* GetUIAnimation(GameObject& target, Type type);
    // Removes every animation of the object at once, without finish callbacks.
    static void DestroyAllAnimations(GameObject& target);
    static std::string_view TypeName(Type type);

    void Play();
    // Holds the value where it is; a start still waiting for its delay is called off too.
    void Stop();
    // Ends a running run at once: its final value shows and its finish callbacks run, as if its time were up.
    void Complete();
    bool IsPlaying() const { return isPlaying; }

    // The eased fraction of a run at `elapsed` seconds, and the number or colour shown then.
    float EasedFraction(float elapsed) const;
    float ValueAt(float elapsed) const;
    tritile::Color ColorAt(float elapsed) const;

  protected:
    void Start() override;
    void Update() override;

  private:
    static UIAnimation* Create(GameObject& target, Type type, float to, float duration);
    static UIAnimation* Create(GameObject& target, Type type, float from, float to, float duration);
    bool ResolveTarget();
    float ReadValue() const;
    void Apply(float elapsed);
    void Begin();
    void Finish();
    Routine BeginAfterDelay();
    void ReportMissing(std::string_view what) const;

    Ticks elapsed_ = 0;
    std::int64_t runFrame_ = -1;  // frame in which the current run began
    RoutineId delayRoutine_ = 0;
};

}  // namespace tritile
