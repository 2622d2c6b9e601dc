#pragma once
// A named keyframe clip: tracks that drive one property of the animated object or of a descendant (a path of
// names separated by '/', empty for the object itself), and events that call back at given times.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/AnimationCurve.h"

namespace tritile {

enum class AnimatedProperty {
    PositionX,  // the anchored position of an interface node, the local position of a plain one
    PositionY,
    ScaleX,
    ScaleY,
    Rotation,  // degrees, counter-clockwise
    Opacity,   // the alpha of the target's CanvasGroup, added when missing
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::function<void()> callback;
};

struct AnimationClip {
    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    bool loop = false;

    // The last key or event.
    float Length() const {
        float length = 0;
        for (const auto& track : tracks) length = std::max(length, track.curve.Duration());
        for (const auto& event : events) length = std::max(length, event.time);
        return length;
    }
};

}  // namespace tritile
