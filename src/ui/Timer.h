#pragma once
// Runs a task once after a delay of game time, as a timed sequence of the component it is scheduled for: the
// task dies with its owner's activity, so it never runs for an object that has been switched off.
//
//   Timer::Schedule(*this, 0.5f, [this] { ShowReward(); });
#include <functional>

namespace tritile {

class Component;
class Scene;

class Timer {
  public:
    using Task = std::function<void()>;

    // Nothing happens (and nothing is reported) when the owner's object is inactive.
    static void Schedule(Component& owner, float delay, Task task);
    // Stops every timed sequence of the owner, scheduled tasks and any other.
    static void StopSchedule(Component& owner);
    // The component that last scheduled or stopped tasks in this scene, or null. Kept in the scene's
    // single-instance registry under Timer's own type rather than in a process-wide static.
    static Component* behaviour(const Scene& scene);
};

}  // namespace tritile
