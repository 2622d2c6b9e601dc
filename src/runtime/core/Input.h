#pragma once
// The primary pointer (the mouse, or the first touch) and the back key, as seen by the current frame.
// Screen positions are in pixels from the top-left corner of the window, y down.
#include <utility>

#include "runtime/core/Math.h"

namespace tritile {

class Input {
  public:
    // The platform calls these as events arrive; BeginFrame clears what belongs to the previous frame.
    void BeginFrame() {
        pointerWentDown_ = pointerWentUp_ = backWentDown_ = false;
        pointerMoved_ = false;
    }
    void PointerDown(Vec2 screen) {
        pointer_ = screen;
        if (!pointerHeld_) pointerWentDown_ = true;
        pointerHeld_ = true;
    }
    void PointerMove(Vec2 screen) {
        pointerMoved_ = pointerMoved_ || !(screen == pointer_);
        pointer_ = screen;
    }
    void PointerUp(Vec2 screen) {
        pointer_ = screen;
        if (pointerHeld_) pointerWentUp_ = true;
        pointerHeld_ = false;
    }
    void BackKey() { backWentDown_ = true; }
    // Takes this frame's back key for the caller, so that nothing after it in the frame sees it.
    bool TakeBackKey() { return std::exchange(backWentDown_, false); }

    Vec2 pointerPosition() const { return pointer_; }
    bool pointerWentDown() const { return pointerWentDown_; }  // pressed during this frame
    bool pointerWentUp() const { return pointerWentUp_; }      // released during this frame
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerMoved() const { return pointerMoved_; }
    bool backWentDown() const { return backWentDown_; }

    // All a frame's input in one value: what a recording keeps and a replay puts back.
    struct State {
        Vec2 pointer{};
        bool wentDown = false, wentUp = false, held = false, moved = false, back = false;
        bool operator==(const State&) const = default;
    };
    State state() const {
        return {pointer_, pointerWentDown_, pointerWentUp_, pointerHeld_, pointerMoved_, backWentDown_};
    }
    void Restore(const State& s) {
        pointer_ = s.pointer;
        pointerWentDown_ = s.wentDown, pointerWentUp_ = s.wentUp, pointerHeld_ = s.held;
        pointerMoved_ = s.moved, backWentDown_ = s.back;
    }

  private:
    Vec2 pointer_{};
    bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false, pointerMoved_ = false;
    bool backWentDown_ = false;
};

}  // namespace tritile
