/*
 * Builds sprites whose pixels are computed on demand. Each factory writes its parameters into the
 * key, because caches tell pictures apart by it, and gives Sprite::FromPainter a lambda holding
 * copies of them. When the sprite is rasterised, the lambda scales the native lengths with
 * PaintScale and passes a signed distance to PaintShape, which colours the pixels; the shadow
 * works out its own alpha. A new parameter that changes the picture must also go into the key.
 */
#include "runtime/render/ShapeSprites.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

constexpr float kPi = 3.14159265358979f;

std::string StyleKey(const ShapeStyle& s) {
    char buf[96];
    // A missing fillBottom is written as the fill colour, so a flat style and a gradient between
    // two equal colours share a key; they paint the same pixels.
    std::snprintf(buf, sizeof buf, "f%08x:b%08x:o%g:%08x", PackColor(s.fill),
                  PackColor(s.fillBottom.value_or(s.fill)), s.outlineWidth, PackColor(s.outline));
    return buf;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// How much larger than its native size a painter is asked to draw.
float PaintScale(const SDL_Surface& s, Vec2 native) {
    // A 100x50 shape painted at 300x100 gets min(3, 2) = 2, so a radius of 10 becomes 20 pixels.
    // The floor of 1 avoids dividing by zero.
    return std::min(s.w / std::max(native.x, 1.f), s.h / std::max(native.y, 1.f));
}

// Symmetry folds the point into one quadrant, where qx and qy are measured from the centre of the
// corner's circle. With half 50x20 and radius 10, a point 50 right of the centre has qx 10 and qy
// -10, giving 10 + 0 - 10 = 0, on the edge; the centre itself gives -20.
float RoundedRectDistance(Vec2 p, Vec2 center, Vec2 half, float radius) {
    // A radius above half the shorter side is cut to it, which makes that side a full half circle.
    radius = std::min({radius, half.x, half.y});
    const float qx = std::abs(p.x - center.x) - (half.x - radius);
    const float qy = std::abs(p.y - center.y) - (half.y - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Fills the surface from a signed distance (pixels, negative inside) with the style's fill and outline.
template <class Distance>
void PaintShape(SDL_Surface& s, const ShapeStyle& style, float outlineWidth, float top, float bottom,
                Distance&& distance) {
    const Color bottomColor = style.fillBottom.value_or(style.fill);
    const float span = std::max(bottom - top, 1.f);
    for (int y = 0; y < s.h; ++y) {
        Uint32* row = PixelRow(s, y);
        const float py = y + 0.5f;
        const Color fill = Lerp(style.fill, bottomColor, (py - top) / span);
        for (int x = 0; x < s.w; ++x) {
            const float d = distance(Vec2{x + 0.5f, py});
            // The edge is spread over one pixel: a centre lying on it gets coverage 0.5, half a
            // pixel inside gets 1 and half a pixel outside gets 0.
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            // Pixels outside the shape are not written, so the surface must start out transparent.
            if (coverage <= 0) continue;
            Color c = fill;
            if (outlineWidth > 0)
                c = Lerp(fill, style.outline, std::clamp(d + outlineWidth + 0.5f, 0.f, 1.f));
            // The pixel is replaced, not blended. With an outline of 3, the colour is pure outline
            // down to d = -2.5 and pure fill from d = -3.5.
            row[x] = PackColor(c.WithAlpha(c.a * coverage));
        }
    }
}

// Keeps the squared distance to the nearest edge, taking one root at the end, and finds the sign
// by counting how many edges a ray to the right crosses: an odd count means inside.
float PolygonDistance(Vec2 p, const std::array<Vec2, 10>& v) {
    float best = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        // The clamp keeps the nearest point on the edge itself, so beyond its ends the distance is
        // to a corner.
        const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.f, 1.f);
        const Vec2 b = w - e * t;
        best = std::min(best, b.x * b.x + b.y * b.y);
        // Comparing both ends with the same > counts a shared corner once. A horizontal edge fails
        // this test, so the division below never meets a zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(best) : std::sqrt(best);
}

// The same border on every side, leaving some middle to stretch.
SliceBorder Uniform(float width, Vec2 native) {
    // For a 40x20 sprite the cap is floor(19 / 2) = 9, so a wanted border of 12 becomes 9 and 2
    // pixels remain between the borders.
    const float w = std::min(std::ceil(width), std::floor((std::min(native.x, native.y) - 1) / 2));
    return {w, w, w, w};
}

}  // namespace

Sprite RoundedRectSprite(Vec2 size, float radius, const ShapeStyle& style) {
    const std::string key =
        "rrect:" + Num(size.x) + "x" + Num(size.y) + ":r" + Num(radius) + ":" + StyleKey(style);
    // Captured by value, because the sprite keeps the painter and runs it after these arguments
    // are gone.
    auto painter = [size, radius, style](SDL_Surface& s) {
        const float k = PaintScale(s, size);
        const Vec2 half{s.w / 2.f, s.h / 2.f};
        PaintShape(s, style, style.outlineWidth * k, 0, static_cast<float>(s.h),
                   [&](Vec2 p) { return RoundedRectDistance(p, half, half, radius * k); });
    };
    return Sprite::FromPainter(key, size, painter, Uniform(std::max(radius, style.outlineWidth) + 1, size));
}

Sprite ShadowSprite(Vec2 size, float radius, float blur, Color color) {
    const Vec2 native = size + Vec2{blur * 2, blur * 2};
    const std::string key = "shadow:" + Num(size.x) + "x" + Num(size.y) + ":r" + Num(radius) + ":b" +
                            Num(blur) + ":" + std::to_string(PackColor(color));
    auto painter = [native, radius, blur, color](SDL_Surface& s) {
        const float k = PaintScale(s, native);
        const float margin = blur * k;
        // A Gaussian blur of an edge is the error function of the distance to it; good enough at the corners.
        const float sigma = std::max(margin / 2.5f, 0.5f);
        const Vec2 center{s.w / 2.f, s.h / 2.f};
        // Takes the margin off again to find the shape that casts the shadow: size 100x40 with
        // blur 8 is 116x56, and at that scale half is 50x20.
        const Vec2 half{std::max(center.x - margin, 0.f), std::max(center.y - margin, 0.f)};
        for (int y = 0; y < s.h; ++y) {
            Uint32* row = PixelRow(s, y);
            for (int x = 0; x < s.w; ++x) {
                const float d = RoundedRectDistance({x + 0.5f, y + 0.5f}, center, half, radius * k);
                // On the edge erfc is 1, giving half the colour's alpha; deep inside it nears 2,
                // giving all of it. A full margin outside is at least 2.5 sigma for wider blurs,
                // where under one percent is left.
                const float a = color.a * 0.5f * std::erfc(d / (sigma * 1.41421356f));
                row[x] = PackColor(color.WithAlpha(a));
            }
        }
    };
    // The blur reaches inwards as well as outwards, so the border holds both and the corner.
    // Radius 12 and blur 8 ask for 28, which Uniform cuts to 27 in a 116x56 sprite.
    return Sprite::FromPainter(key, native, painter, Uniform(radius + blur * 2, native));
}

Sprite CircleSprite(float diameter, const ShapeStyle& style) {
    const std::string key = "circle:" + Num(diameter) + ":" + StyleKey(style);
    auto painter = [diameter, style](SDL_Surface& s) {
        const float k = PaintScale(s, {diameter, diameter});
        const Vec2 c{s.w / 2.f, s.h / 2.f};
        const float r = std::min(c.x, c.y);
        // The gradient runs over the circle's own height, not the surface's, which may be taller.
        PaintShape(s, style, style.outlineWidth * k, c.y - r, c.y + r,
                   [&](Vec2 p) { return (p - c).Length() - r; });
    };
    return Sprite::FromPainter(key, {diameter, diameter}, painter);
}

Sprite RingSprite(float diameter, float thickness, Color color) {
    const std::string key =
        "ring:" + Num(diameter) + ":t" + Num(thickness) + ":" + std::to_string(PackColor(color));
    auto painter = [diameter, thickness, color](SDL_Surface& s) {
        const float k = PaintScale(s, {diameter, diameter});
        const Vec2 c{s.w / 2.f, s.h / 2.f};
        // The distance is taken from the circle along the middle of the band. Diameter 40 and
        // thickness 6 give half 3 and mid 17, so the band spans radii 14 to 20.
        const float half = thickness * k / 2, mid = std::min(c.x, c.y) - half;
        ShapeStyle style;
        style.fill = color;
        PaintShape(s, style, 0, 0, static_cast<float>(s.h),
                   [&](Vec2 p) { return std::abs((p - c).Length() - mid) - half; });
    };
    return Sprite::FromPainter(key, {diameter, diameter}, painter);
}

Sprite StarSprite(float diameter, const ShapeStyle& style, float innerRatio) {
    const std::string key = "star:" + Num(diameter) + ":i" + Num(innerRatio) + ":" + StyleKey(style);
    auto painter = [diameter, style, innerRatio](SDL_Surface& s) {
        const float k = PaintScale(s, {diameter, diameter});
        const float outer = std::min(s.w, s.h) / 2.f;
        // The lower points reach only cos(36 deg) of the radius: lower the centre to balance the star.
        const float lowest = outer * std::cos(kPi / 5);
        // With a radius of 50 the lower points reach about 40.5, so the centre drops by about 4.8
        // and the same gap is left above and below.
        const Vec2 c{s.w / 2.f, s.h / 2.f + (outer - lowest) / 2};
        std::array<Vec2, 10> v;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, since y grows downwards, and turns 36 degrees a step; even steps
            // are points and odd ones inner corners.
            const float angle = -kPi / 2 + i * kPi / 5;
            const float r = i % 2 == 0 ? outer : outer * innerRatio;
            v[i] = c + Vec2{std::cos(angle), std::sin(angle)} * r;
        }
        PaintShape(s, style, style.outlineWidth * k, c.y - outer, c.y + lowest,
                   [&](Vec2 p) { return PolygonDistance(p, v); });
    };
    return Sprite::FromPainter(key, {diameter, diameter}, painter);
}

}  // namespace tritile
