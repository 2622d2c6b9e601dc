#pragma once
// The tweening facility: moves or scales an object to a target over a duration, after an optional delay, with
// an easing and a completion callback. One runner per scene steps every tween once a frame after the timed
// sequences. Targets are held by checked references: a tween whose object is destroyed is dropped without its
// callback. A tween takes its starting value when its delay ends and is first stepped in the frame after the
// one that created it.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/GameTime.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace tritile {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack };
constexpr Ease kDefaultEase = Ease::OutQuad;
float ApplyEase(Ease ease, float t);

class Tween {
  public:
    enum class Kind { Move, MoveLocal, Scale };

    // Configure right after creation; the runner owns the tween.
    Tween& SetDelay(float seconds) {
        delay_ = ToTicks(seconds);
        return *this;
    }
    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    GameObject* target() const { return target_.get(); }

  private:
    friend class Tweener;
    Tween(Kind kind, GameObject& target, Vec3 to, Ticks duration, Ticks created, std::int64_t frame);
    Vec3 Current() const;
    void Apply(Vec3 value) const;

    Kind kind_;
    Ref<GameObject> target_;
    Vec3 from_{}, to_;
    Ticks duration_, delay_ = 0, created_;
    std::int64_t createdFrame_;
    bool begun_ = false, finished_ = false;
    Ease ease_ = kDefaultEase;
    std::function<void()> onComplete_;
};

class Tweener {
  public:
    explicit Tweener(const GameTime& time) : time_(time) {}

    Tween& Move(GameObject& target, Vec3 world, float seconds);
    Tween& MoveLocal(GameObject& target, Vec3 local, float seconds);
    Tween& Scale(GameObject& target, Vec3 scale, float seconds);

    // Stops every running tween where it is, without callbacks.
    void CancelAll();
    void Cancel(const GameObject& target);
    bool IsTweening(const GameObject& target) const;
    int RunningCount() const;

    void Step();

  private:
    Tween& Add(Tween::Kind kind, GameObject& target, Vec3 to, float seconds);
    const GameTime& time_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace tritile
