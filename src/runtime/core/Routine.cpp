#include "runtime/core/Routine.h"

namespace tritile {

bool Routine::await_suspend(Handle parent) {
    // The child runs at once up to its first wait; a child that finishes without waiting does not suspend the
    // parent.
    Handle child = std::exchange(handle_, {});
    child.resume();
    if (child.promise().error) {
        auto error = child.promise().error;
        child.destroy();
        std::rethrow_exception(error);
    }
    if (child.done()) {
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    return true;
}

bool Routine::StepHandle(Handle h, const GameTime& time) {
    auto& p = h.promise();
    if (p.child) {
        if (!StepHandle(p.child, time)) return false;
        p.child.destroy();
        p.child = {};
    } else if (p.waitFrame >= 0) {
        if (time.frameCount <= p.waitFrame || !Reached(time.now - p.waitBegin, p.waitDuration)) return false;
    } else if (p.until) {
        if (!p.until()) return false;
        p.until = nullptr;
    }
    p.waitFrame = -1;
    h.resume();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    return h.done();
}

bool Routine::Step(const GameTime& time) {
    if (Done()) return true;
    return StepHandle(handle_, time);
}

}  // namespace tritile
