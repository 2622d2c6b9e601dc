/*
 * Keeps a component's live state and timed sequences in step with its object and the scene.
 * RefreshLive flips live_, updates the scene's lists and runs the enable hooks; enabling,
 * destruction and the object's activity changes all go through it. Sequences take their first step
 * when started and later ones in StepRoutines.
 */
#include "runtime/core/Component.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

Component::~Component() {
    if (owner_ && live_) owner_->scene().MakeDead(this);
    if (owner_ && inRoutineList_) {
        auto& owners = owner_->scene().routineOwners_;
        // The entry is nulled rather than erased, so the other owners keep their places in the
        // list.
        for (auto& c : owners)
            if (c == this) c = nullptr;
    }
}

Scene& Component::scene() const {
    return owner_->scene();
}
const GameTime& Component::time() const {
    return owner_->scene().time();
}
const Logger& Component::log() const {
    return owner_->scene().log();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) RefreshLive();
}

void Component::SetIdle(bool idle) {
    idle_ = idle;
    if (owner_) owner_->scene().MarkIdle(this);
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

void Component::RefreshLive() {
    const bool should = !destroyed_ && enabled_ && awoken_ && owner_->activeInHierarchy();
    if (should == live_) return;
    // Set before the hooks run, so a hook that leads back here compares with the new state and is
    // not run twice.
    live_ = should;
    Scene& s = owner_->scene();
    if (should) {
        s.MakeLive(this);
        if (!started_) s.QueueStart(this);
        OnEnable();
    } else {
        s.MakeDead(this);
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // Ids count from 1, so 0 tells the caller that nothing was started.
    if (!routine.Valid() || destroyed_ || !owner_ || !owner_->activeInHierarchy()) return 0;
    const RoutineId id = nextRoutineId_++;
    routines_.push_back({id, std::move(routine)});
    if (!inRoutineList_) owner_->scene().AddRoutineOwner(this);
    // The sequence runs at once up to its first wait.
    auto& slot = routines_.back();
    // A sequence may start another from inside its own step. Only the outermost call erases slots,
    // since an inner one could erase the slot still being stepped; std::list keeps that slot in
    // place while others are appended.
    const bool outer = !steppingRoutines_;
    steppingRoutines_ = true;
    if (slot.routine.Step(time())) slot.cancelled = true;
    if (outer) {
        steppingRoutines_ = false;
        routines_.remove_if([](const RoutineSlot& s) { return s.cancelled; });
    }
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto& slot : routines_)
        if (slot.id == id) slot.cancelled = true;
    // During a step the slot is just marked, and the running pass erases it when it ends.
    if (!steppingRoutines_) routines_.remove_if([](const RoutineSlot& s) { return s.cancelled; });
}

void Component::StopAllRoutines() {
    for (auto& slot : routines_) slot.cancelled = true;
    if (!steppingRoutines_) routines_.clear();
}

int Component::RoutineCount() const {
    int n = 0;
    for (const auto& slot : routines_) n += slot.cancelled ? 0 : 1;
    return n;
}

void Component::StepRoutines() {
    if (routines_.empty()) return;
    steppingRoutines_ = true;
    // Only the sequences that existed when the pass began; new ones have already had their first step.
    size_t n = routines_.size();
    for (auto it = routines_.begin(); n > 0 && it != routines_.end(); ++it, --n) {
        if (it->cancelled) continue;
        if (it->routine.Step(time())) it->cancelled = true;
    }
    steppingRoutines_ = false;
    routines_.remove_if([](const RoutineSlot& s) { return s.cancelled; });
}

}  // namespace tritile

namespace tritile {

void Component::Destroy() {
    if (destroyed_ || !owner_) return;
    // Set first, so that RefreshLive finds the component no longer live and runs OnDisable before
    // OnDestroy. The memory stays until PurgeDestroyedComponents, which the flag on the owner asks
    // for.
    destroyed_ = true;
    RefreshLive();
    StopAllRoutines();
    if (awoken_) OnDestroy();
    owner_->hasDestroyedComponents_ = true;
    ++owner_->scene().componentVersion_;
    owner_->scene().QueueDestroy();
}

}  // namespace tritile
