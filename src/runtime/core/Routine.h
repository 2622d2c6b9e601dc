#pragma once
// Timed sequences: C++20 coroutines that wait in game time. A sequence is always owned by a component
// (Component::StartRoutine) and stepped by the scene once a frame after every Update; it is destroyed,
// wherever it is suspended, when its owner's object is deactivated or the owner is destroyed.
//
//   Routine Flash() { Show(); co_await Wait(0.2f); Hide(); }
//
// A routine does nothing until its owner starts it; then it runs at once up to its first wait. A sequence may
// await another routine, which runs inside it and is cancelled with it.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "runtime/core/GameTime.h"

namespace tritile {

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended routine is waiting for.
    struct promise_type {
        const GameTime* clock = nullptr;  // set by the first timed wait
        Ticks waitBegin = 0;
        Ticks waitDuration = 0;
        std::int64_t waitFrame = -1;  // frame in which the wait began; -1 when not waiting on time
        std::function<bool()> until;  // a condition wait, checked once a frame
        Handle child;                 // an awaited routine, owned here
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the routine as far as it can go in the frame `time`; returns true once it has finished.
    bool Step(const GameTime& time);

    // Awaiting a routine inside another one runs it as a nested step.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    static bool StepHandle(Handle h, const GameTime& time);
    Handle handle_;
};

// co_await WaitFor{clock, ticks}: suspends for a span of game time. Components hand these out through Wait().
struct WaitFor {
    const GameTime* clock;
    Ticks duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.clock = clock;
        p.waitBegin = clock->now;
        p.waitDuration = duration;
        p.waitFrame = clock->frameCount;
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: suspends until the predicate holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().until = std::move(predicate); }
    void await_resume() const noexcept {}
};

}  // namespace tritile
