/*
 * Turns the text form of four edge insets into numbers, and insets plus a screen size into the
 * rectangle left clear. Parsing accepts the whole string or nothing. The rectangle is worked out
 * one axis at a time, with a shared flag that tells whether either axis had to shrink.
 */
#include "display/SafeAreaInsets.h"

#include <charconv>

#include "runtime/core/Log.h"

namespace tritile {

std::optional<SafeAreaInsets> SafeAreaInsets::Parse(const std::string& text) {
    int values[4];
    const char* at = text.data();
    const char* end = at + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        auto [ptr, ec] = std::from_chars(at, end, values[i]);
        // from_chars skips no spaces, so "1, 2,3,4" fails at the second number.
        if (ec != std::errc() || ptr == at || values[i] < 0 || values[i] > 16384) return std::nullopt;
        at = ptr;
    }
    // Leftover characters fail the whole text: "1,2,3,4,5" is refused.
    if (at != end) return std::nullopt;
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

namespace {

// The two insets of one axis, shrunk so that at least half of `side` stays clear.
std::pair<float, float> Fit(float a, float b, float side, bool& clamped) {
    // With a side of 100 and insets of 60 and 40, the room is 50 and the factor 0.5, so they
    // become 30 and 20.
    const float room = side / 2;
    if (a + b <= room) return {a, b};
    clamped = true;
    const float k = room / (a + b);
    return {a * k, b * k};
}

Rect FitInsets(const SafeAreaInsets& insets, Vec2 screen, bool& clamped) {
    const auto [left, right] =
        Fit(static_cast<float>(insets.left), static_cast<float>(insets.right), screen.x, clamped);
    const auto [top, bottom] =
        Fit(static_cast<float>(insets.top), static_cast<float>(insets.bottom), screen.y, clamped);
    return {left, top, screen.x - left - right, screen.y - top - bottom};
}

}  // namespace

Rect SafeAreaInsets::SafeArea(Vec2 screen, const Logger* log) const {
    bool clamped = false;
    const Rect area = FitInsets(*this, screen, clamped);
    if (clamped && log)
        log->Warning("Safe area insets " + std::to_string(top) + "," + std::to_string(right) + "," +
                     std::to_string(bottom) + "," + std::to_string(left) + " leave no room on " +
                     std::to_string(static_cast<int>(screen.x)) + "x" +
                     std::to_string(static_cast<int>(screen.y)) + ": clamped to half of each side");
    return area;
}

}  // namespace tritile
