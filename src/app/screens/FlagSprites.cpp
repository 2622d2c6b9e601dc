#include "app/screens/FlagSprites.h"

#include <algorithm>
#include <cmath>

#include "app/screens/IconSprites.h"

namespace tritile {

namespace {

constexpr float kAspect = 1.5f;   // width over height
constexpr float kCorner = 0.09f;  // of the height

using Shade = Color (*)(Vec2 unit);  // x and y from 0 to 1 over the flag

Color Stripes3(float t, Color a, Color b, Color c) {
    return t < 1.f / 3 ? a : t < 2.f / 3 ? b : c;
}

// Distance from the point to the line through a and b, in units of the flag's height.
float LineDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    return std::abs(ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / ab.Length();
}

// Simplified at the sizes the list shows: the red of the saltire runs down the middle of its white.
Color UnitedKingdom(Vec2 u) {
    const Color blue = Color::Hex(0x012169), red = Color::Hex(0xc8102e), white = Color::White();
    const Vec2 p{u.x * kAspect, u.y};  // in heights, so the saltire keeps its angle
    const Vec2 c{kAspect / 2, 0.5f};
    const float cross = std::min(std::abs(p.x - c.x), std::abs(p.y - c.y));
    if (cross < 0.1f) return red;
    if (cross < 0.167f) return white;
    const float d = std::min(LineDistance(p, {0, 0}, {kAspect, 1}), LineDistance(p, {0, 1}, {kAspect, 0}));
    if (d < 0.035f) return red;
    if (d < 0.1f) return white;
    return blue;
}

Color Germany(Vec2 u) {
    return Stripes3(u.y, Color::Hex(0x000000), Color::Hex(0xdd0000), Color::Hex(0xffce00));
}

Color France(Vec2 u) {
    return Stripes3(u.x, Color::Hex(0x0055a4), Color::White(), Color::Hex(0xef4135));
}

Color Spain(Vec2 u) {
    return u.y < 0.25f || u.y >= 0.75f ? Color::Hex(0xaa151b) : Color::Hex(0xf1bf00);
}

Color Russia(Vec2 u) {
    return Stripes3(u.y, Color::White(), Color::Hex(0x0039a6), Color::Hex(0xd52b1e));
}

Color Brazil(Vec2 u) {
    const Vec2 p{u.x * kAspect, u.y};
    const Vec2 c{kAspect / 2, 0.5f};
    const Vec2 d = p - c;
    const float r = d.Length();
    if (r < 0.25f) {
        // The band across the globe, curving down towards its right.
        const float band = std::hypot(d.x + 0.05f, d.y - 0.55f) - 0.56f;
        return std::abs(band) < 0.035f ? Color::White() : Color::Hex(0x002776);
    }
    const bool rhombus = std::abs(d.x) / (kAspect / 2 - 0.1f) + std::abs(d.y) / 0.4f <= 1;
    return rhombus ? Color::Hex(0xffdf00) : Color::Hex(0x009c3b);
}

Color Italy(Vec2 u) {
    return Stripes3(u.x, Color::Hex(0x009246), Color::White(), Color::Hex(0xce2b37));
}

// A white crescent opening to the fly and a five-pointed star beside it, on red.
Color Turkey(Vec2 u) {
    const Vec2 p{u.x * kAspect, u.y};
    const float outer = std::hypot(p.x - 0.55f, p.y - 0.5f), inner = std::hypot(p.x - 0.64f, p.y - 0.5f);
    if (outer < 0.25f && inner >= 0.2f) return Color::White();
    const Vec2 s = p - Vec2{0.98f, 0.5f};
    const float r = s.Length();
    constexpr float kPi = 3.14159265f;
    // A star's edge in polar form: between its outer and inner radius as the angle crosses each point.
    const float a = std::atan2(s.y, s.x);
    const float sector = 2 * kPi / 5;
    // 0 at a point (one faces the crescent), 1 halfway between two; the edge runs straight from point to
    // inner corner, which reads as a star at these sizes.
    const float t = std::abs(std::fmod(std::abs(a - kPi) + sector / 2, sector) - sector / 2) / (sector / 2);
    constexpr float kOuter = 0.125f, kInner = kOuter * 0.45f;
    const float rim = kOuter + (kInner - kOuter) * t;
    if (r < rim) return Color::White();
    return Color::Hex(0xe30a17);
}

Color Unknown(Vec2) {
    return Color::Hex(0xb8c4cc);
}

Shade ShadeOf(const std::string& code) {
    if (code == "en") return UnitedKingdom;
    if (code == "de") return Germany;
    if (code == "fr") return France;
    if (code == "es") return Spain;
    if (code == "ru") return Russia;
    if (code == "pt-BR") return Brazil;
    if (code == "it") return Italy;
    if (code == "tr") return Turkey;
    return Unknown;
}

}  // namespace

Sprite FlagIcon(const std::string& code, float width) {
    const float height = width / kAspect;
    const Shade shade = ShadeOf(code);
    return IconSprite("flag:" + code + ":" + std::to_string(static_cast<int>(width)), {width, height},
                      [shade](Vec2 u) -> Color {
                          // Rounded corners, and a faint dark rim so a white stripe keeps its edge.
                          const float x = u.x * kAspect, y = u.y;
                          const float qx = std::max(std::abs(x - kAspect / 2) - (kAspect / 2 - kCorner), 0.f);
                          const float qy = std::max(std::abs(y - 0.5f) - (0.5f - kCorner), 0.f);
                          const float outside = std::hypot(qx, qy) - kCorner;
                          if (outside > 0) return Color::Clear();
                          const Color c = shade(u);
                          if (outside > -0.025f) return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
                          return c;
                      });
}

}  // namespace tritile
