/*
 * Changes an object's position or scale over time. The public calls queue a tween stamped with the
 * current time and frame; Step later reads the starting value once the delay is over, blends from
 * it towards the target and writes the result to the object. Cancelling, finishing and losing the
 * target only set finished_, and the erase at the end of Step does the removal.
 */
#include "runtime/core/Tweener.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"

namespace tritile {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * 3.14159265f);
        // Overshoots before settling: t = 0 gives 0, t = 0.5 already about 1.088, and t = 1 gives
        // exactly 1.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

Tween::Tween(Kind kind, GameObject& target, Vec3 to, Ticks duration, Ticks created, std::int64_t frame)
    : kind_(kind), target_(&target), to_(to), duration_(duration), created_(created), createdFrame_(frame) {}

Vec3 Tween::Current() const {
    GameObject* o = target_.get();
    switch (kind_) {
        case Kind::Move:
            return o->position();
        case Kind::MoveLocal:
            return o->localPosition();
        case Kind::Scale:
            return o->localScale();
    }
    return {};
}

void Tween::Apply(Vec3 value) const {
    GameObject* o = target_.get();
    switch (kind_) {
        case Kind::Move:
            o->SetPosition(value);
            break;
        case Kind::MoveLocal:
            o->SetLocalPosition(value);
            break;
        case Kind::Scale:
            o->SetLocalScale(value);
            break;
    }
}

Tween& Tweener::Add(Tween::Kind kind, GameObject& target, Vec3 to, float seconds) {
    // A negative duration becomes zero, so the tween jumps to its target on its first step. The
    // returned reference survives growth of the vector, but not the erase in Step once the tween
    // has finished.
    tweens_.push_back(std::unique_ptr<Tween>(
        new Tween(kind, target, to, ToTicks(std::max(0.f, seconds)), time_.now, time_.frameCount)));
    return *tweens_.back();
}

Tween& Tweener::Move(GameObject& target, Vec3 world, float seconds) {
    return Add(Tween::Kind::Move, target, world, seconds);
}
Tween& Tweener::MoveLocal(GameObject& target, Vec3 local, float seconds) {
    return Add(Tween::Kind::MoveLocal, target, local, seconds);
}
Tween& Tweener::Scale(GameObject& target, Vec3 scale, float seconds) {
    return Add(Tween::Kind::Scale, target, scale, seconds);
}

void Tweener::CancelAll() {
    for (auto& t : tweens_) t->finished_ = true;
}

void Tweener::Cancel(const GameObject& target) {
    for (auto& t : tweens_)
        if (t->target_.get() == &target) t->finished_ = true;
}

bool Tweener::IsTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->finished_ && t->target_.get() == &target; });
}

// Tweens still waiting out their delay count too.
int Tweener::RunningCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->finished_ && t->target_.get() != nullptr;
    }));
}

void Tweener::Step() {
    // Callbacks may add or cancel tweens: walk by index and close the gaps afterwards.
    const size_t n = tweens_.size();
    // Tweens added by a callback lie past n and wait for the next Step; t stays valid if the
    // vector grows, since only the owning pointers move.
    for (size_t i = 0; i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (t->finished_) continue;
        if (!t->target_) {
            t->finished_ = true;
            continue;
        }
        if (time_.frameCount <= t->createdFrame_ || !Reached(time_.now - t->created_, t->delay_)) continue;
        if (!t->begun_) {
            t->begun_ = true;
            t->from_ = t->Current();
        }
        const Ticks elapsed = std::max<Ticks>(0, time_.now - t->created_ - t->delay_);
        const bool done = t->duration_ <= 0 || Reached(elapsed, t->duration_);
        const float u = done ? 1.f : static_cast<float>(static_cast<double>(elapsed) / t->duration_);
        // With OutQuad at half time, 1 - 0.25 = 0.75, so a move from 0 to 100 stands at 75. The
        // last step writes to_ itself, free of rounding.
        t->Apply(done ? t->to_ : Lerp(t->from_, t->to_, ApplyEase(t->ease_, u)));
        if (done) {
            t->finished_ = true;
            // finished_ is already set here, so IsTweening called from the callback no longer
            // counts this tween.
            if (auto callback = std::move(t->onComplete_)) callback();
        }
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished_; });
}

}  // namespace tritile
