/*
 * Runs delayed tasks as routines of the owner component and notes that owner in the scene's
 * registry.
 */
#include "ui/Timer.h"

#include <typeindex>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

namespace {

// Both parameters are taken by value: the coroutine keeps its own copies after Schedule has
// returned.
Routine RunAfter(WaitFor wait, Timer::Task task) {
    co_await wait;
    if (task) task();
}

}  // namespace

void Timer::Schedule(Component& owner, float delay, Task task) {
    // Done before the activity check, so behaviour() names this owner even when nothing gets
    // scheduled.
    owner.scene().Register(typeid(Timer), &owner);
    if (!owner.gameObject()->activeInHierarchy()) return;
    owner.StartRoutine(RunAfter(owner.Wait(delay), std::move(task)));
}

void Timer::StopSchedule(Component& owner) {
    owner.scene().Register(typeid(Timer), &owner);
    if (!owner.gameObject()->activeInHierarchy()) return;
    owner.StopAllRoutines();
}

Component* Timer::behaviour(const Scene& scene) {
    return scene.Registered(typeid(Timer));
}

}  // namespace tritile
