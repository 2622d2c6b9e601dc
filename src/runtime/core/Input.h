#pragma once
// The primary pointer (the mouse, or the first touch), the back key and the keyboard's shortcut keys, as seen
// by the current frame. Screen positions are in pixels from the top-left corner of the window, y down.
#include <string>
#include <utility>

#include "runtime/core/Math.h"

namespace tritile {

class Input {
  public:
    // The platform calls these as events arrive; BeginFrame clears what belongs to the previous frame.
    void BeginFrame() {
        pointerWentDown_ = pointerWentUp_ = backWentDown_ = false;
        pointerMoved_ = false;
        keys_.clear();
        wheel_ = 0;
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
    // Notches of the mouse wheel turned towards the end of a list (down, or right); negative: back up.
    void Wheel(float notches) { wheel_ += notches; }
    float wheel() const { return wheel_; }
    float TakeWheel() { return std::exchange(wheel_, 0.f); }
    // A shortcut key, by its character ('u', ' '): lower-case letters, digits and the space bar.
    void KeyDown(char key) {
        if (!keyWentDown(key)) keys_ += key;
    }
    bool keyWentDown(char key) const { return keys_.find(key) != std::string::npos; }
    // Takes the key for the caller, as TakeBackKey does.
    bool TakeKey(char key) {
        const auto at = keys_.find(key);
        if (at == std::string::npos) return false;
        keys_.erase(at, 1);
        return true;
    }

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
        std::string keys;  // the shortcut keys pressed, in order
        float wheel = 0;
        bool operator==(const State&) const = default;
    };
    State state() const {
        return {pointer_,      pointerWentDown_, pointerWentUp_, pointerHeld_,
                pointerMoved_, backWentDown_,    keys_,          wheel_};
    }
    void Restore(const State& s) {
        pointer_ = s.pointer;
        pointerWentDown_ = s.wentDown, pointerWentUp_ = s.wentUp, pointerHeld_ = s.held;
        pointerMoved_ = s.moved, backWentDown_ = s.back;
        keys_ = s.keys;
        wheel_ = s.wheel;
    }

  private:
    Vec2 pointer_{};
    bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false, pointerMoved_ = false;
    bool backWentDown_ = false;
    std::string keys_;
    float wheel_ = 0;
};

}  // namespace tritile
