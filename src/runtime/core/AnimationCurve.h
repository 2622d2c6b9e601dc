#pragma once
// A curve of keyframes evaluated between them with cubic Hermite interpolation: each key has a time, a value
// and in/out slopes. Used for custom easings and for keyframe clips. Outside the keys the curve holds the end
// values.
#include <algorithm>
#include <vector>

namespace tritile {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
        std::sort(keys_.begin(), keys_.end(),
                  [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
        return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
    }
    // Smooth start and end, flat tangents.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) {
        return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
    }

    float Evaluate(float t) const {
        if (keys_.empty()) return 0;
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                                   [](float x, const Keyframe& k) { return x < k.time; });
        const Keyframe& b = *hi;
        const Keyframe& a = *(hi - 1);
        const float span = b.time - a.time;
        if (span <= 0) return b.value;
        const float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
               (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
    }
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace tritile
