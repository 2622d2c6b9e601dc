#pragma once
// Insets of a screen's edges that the interface must keep clear (a notch, rounded corners), in pixels. On a
// device they come from the platform; on the desktop --safe-area simulates them.
#include <optional>
#include <string>

#include "runtime/core/Math.h"

namespace tritile {

class Logger;

struct SafeAreaInsets {
    int top = 0, right = 0, bottom = 0, left = 0;

    // "T,R,B,L": four whole numbers of pixels, none negative nor above 16384.
    static std::optional<SafeAreaInsets> Parse(const std::string& text);
    // The safe part of `screen` in pixels, y from the top. Insets that would leave less than half of a side
    // shrink, in proportion, until half is left; that is logged, as it means the insets do not fit the
    // screen.
    Rect SafeArea(Vec2 screen, const Logger* log = nullptr) const;
};

}  // namespace tritile
