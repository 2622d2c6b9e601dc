#pragma once
// A 2D affine transform (rotation, scale and translation in the plane) with a separate depth.
#include <cmath>

#include "runtime/core/Math.h"

namespace tritile {

struct Transform2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    static Transform2D TRS(Vec3 t, float degrees, Vec3 s) {
        const float r = degrees * 3.14159265358979f / 180.f;
        // Nearly every node is unrotated: sin(±0) is that zero and cos(±0) is 1, so skip the library.
        if (degrees == 0) return {s.x, r * s.x, -r * s.y, s.y, t.x, t.y, t.z};
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
    }
    Transform2D operator*(const Transform2D& o) const {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Transform2D Inverse() const {
        const float det = a * d - b * c;
        const float inv = det != 0 ? 1.f / det : 0.f;
        Transform2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0, -tz};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float RotationDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
};

}  // namespace tritile
