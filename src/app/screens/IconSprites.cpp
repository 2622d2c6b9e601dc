/*
 * Paints small interface pictures from formulas. An icon function hands IconSprite a key, a size
 * and a shade, which gives the colour at a point of the unit square, with y growing downward.
 * IconSprite wraps the shade in a painter that fills a surface of whatever pixel size it gets and
 * smooths the edges by averaging samples. Where a shade has several parts, the order of its tests
 * is the layering: the first match decides the colour, so front parts are tested first. The
 * boosters share one disc through BoosterBadge and bring only their colours and a sign.
 */
#include "app/screens/IconSprites.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/screens/LayoutKit.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

constexpr int kSamples = 4;  // per pixel and axis

// The text is cut to the buffer if it is ever longer than 63 characters. A gear at size 80 gives
// "icon:gear:80:" and then the packed colour as eight hex digits.
std::string Key(const char* name, float size, Color color) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "icon:%s:%g:%08x", name, size, PackColor(color));
    return buf;
}

// Projects p onto the line through a and b and clamps the result to the segment, so past an end
// the distance is measured to that end point. Comparing it with a limit therefore draws a stroke
// with round ends, twice the limit wide. The points a and b must differ, as the squared length is
// the divisor.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    return (ap - ab * t).Length();
}

// Measures from the box shrunk by the radius, so the corners come out as quarter circles. For the
// pause sign's left bar, half the size is 0.09 by 0.32 and the radius 0.06: at the corner (0.42,
// 0.82) qx and qy are both 0.06, their hypotenuse is about 0.085, and the point is outside. A
// radius of half the shorter side gives fully round ends.
bool InRoundedBox(Vec2 p, Vec2 min, Vec2 max, float radius) {
    const Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const float qx = std::abs(p.x - c.x) - (half.x - radius), qy = std::abs(p.y - c.y) - (half.y - radius);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) <= radius;
}

// Which side of the line a to b the point lies on: the same sign for every edge means inside.
float Side(Vec2 p, Vec2 a, Vec2 b) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Takes the corners in either winding order, and points exactly on an edge count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float s1 = Side(p, a, b), s2 = Side(p, b, c), s3 = Side(p, c, a);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

Color Shaded(bool inside, Color color) {
    return inside ? color : Color::Clear();
}

}  // namespace

// The painter takes ownership of the shade and reads the pixel size from the surface, not from
// nativeSize; since the shade sees only unit coordinates, the picture fills a surface of any size.
// The shade is also asked at exactly 0 and 1, on the outer border, so it has to give a sensible
// colour there.
Sprite IconSprite(std::string key, Vec2 nativeSize, IconShade shade) {
    auto painter = [shade = std::move(shade)](SDL_Surface& s) {
        const float step = 1.f / kSamples;
        // The shade at every pixel corner first: most of an icon is flat, and a pixel whose four corners
        // agree is taken whole, so only the pixels along edges and gradients pay for every sample.
        const int across = s.w + 1;
        // One more column and row than there are pixels, because neighbours share their corners:
        // an 80 by 80 icon needs 81 x 81 = 6561 shades here, where sampling every pixel in full
        // would take 102400.
        std::vector<Color> corners(static_cast<std::size_t>(across) * static_cast<std::size_t>(s.h + 1));
        for (int y = 0; y <= s.h; ++y)
            for (int x = 0; x <= s.w; ++x)
                corners[static_cast<std::size_t>(y * across + x)] =
                    shade({static_cast<float>(x) / s.w, static_cast<float>(y) / s.h});
        for (int y = 0; y < s.h; ++y) {
            Uint32* row = PixelRow(s, y);
            for (int x = 0; x < s.w; ++x) {
                const Color* top = &corners[static_cast<std::size_t>(y * across + x)];
                const Color* bottom = top + across;
                // The comparison is exact, so even a slight gradient sends a pixel on to the full
                // sampling.
                if (top[0] == top[1] && top[0] == bottom[0] && top[0] == bottom[1]) {
                    // Clear pixels are not written, here or below, so they keep what the surface
                    // already held.
                    if (top[0].a > 0) row[x] = PackColor(top[0]);
                    continue;
                }
                // Each colour is weighted by its alpha, so clear samples thin the edge without
                // tinting it. With 4 of 16 samples opaque white and the rest clear, the sums are
                // 4, the colour is 4 / 4 = white and the alpha 4 / 16 = 0.25.
                float r = 0, g = 0, b = 0, a = 0;  // premultiplied sums
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit in the middle of their sub-cells, at 0.125, 0.375, 0.625 and
                        // 0.875 of the pixel, so the pattern is even across neighbouring pixels.
                        const Vec2 unit{(x + (sx + 0.5f) * step) / s.w, (y + (sy + 0.5f) * step) / s.h};
                        const Color c = shade(unit);
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
                // With no coverage at all, the division by a below would be by zero.
                if (a <= 0) continue;
                row[x] = PackColor({r / a, g / a, b / a, a / (kSamples * kSamples)});
            }
        }
    };
    return Sprite::FromPainter(std::move(key), nativeSize, std::move(painter));
}

Sprite GearIcon(float size, Color color) {
    return IconSprite(Key("gear", size, color), {size, size}, [color](Vec2 u) {
        const Vec2 d = u - Vec2{0.5f, 0.5f};
        const float r = d.Length(), angle = std::atan2(d.y, d.x);
        // Eight square-ish teeth: the rim steps out where the cosine of eight times the angle is high.
        const float tooth = std::clamp((std::cos(8 * angle) + 0.15f) * 4.f, 0.f, 1.f);
        // The ramp is 0 below a cosine of -0.15 and 1 above 0.1, which makes the sides of the
        // teeth steep. The rim thus runs from 0.34 in the gaps to 0.46 on the teeth, just inside
        // the picture's edge at 0.5, around a hole of radius 0.15.
        const float rim = 0.34f + 0.12f * tooth;
        return Shaded(r <= rim && r >= 0.15f, color);
    });
}

Sprite PauseIcon(float size, Color color) {
    return IconSprite(Key("pause", size, color), {size, size}, [color](Vec2 u) {
        return Shaded(InRoundedBox(u, {0.24f, 0.18f}, {0.42f, 0.82f}, 0.06f) ||
                          InRoundedBox(u, {0.58f, 0.18f}, {0.76f, 0.82f}, 0.06f),
                      color);
    });
}

Sprite PlayIcon(float size, Color color) {
    return IconSprite(Key("play", size, color), {size, size}, [color](Vec2 u) {
        // The triangle's box lies right of the middle, but its centroid is at x 0.47, so the arrow
        // looks centred.
        return Shaded(InTriangle(u, {0.28f, 0.16f}, {0.86f, 0.5f}, {0.28f, 0.84f}), color);
    });
}

Sprite BackIcon(float size, Color color) {
    return IconSprite(Key("back", size, color), {size, size}, [color](Vec2 u) {
        // Both strokes share the point (0.3, 0.5), where their round ends merge into a round tip.
        const bool chevron = SegmentDistance(u, {0.62f, 0.18f}, {0.3f, 0.5f}) <= 0.08f ||
                             SegmentDistance(u, {0.3f, 0.5f}, {0.62f, 0.82f}) <= 0.08f;
        return Shaded(chevron, color);
    });
}

Sprite CloseIcon(float size, Color color) {
    return IconSprite(Key("close", size, color), {size, size}, [color](Vec2 u) {
        const bool cross = SegmentDistance(u, {0.24f, 0.24f}, {0.76f, 0.76f}) <= 0.09f ||
                           SegmentDistance(u, {0.76f, 0.24f}, {0.24f, 0.76f}) <= 0.09f;
        return Shaded(cross, color);
    });
}

Sprite ReplayIcon(float size, Color color) {
    return IconSprite(Key("replay", size, color), {size, size}, [color](Vec2 u) {
        const Vec2 d = u - Vec2{0.5f, 0.5f};
        // As y grows downward, negative angles are the upper half. The gap from -1.75 to -0.35
        // radians therefore runs from just left of straight up, clockwise, to a little above the
        // right-hand side.
        const float r = d.Length(), angle = std::atan2(d.y, d.x);
        // Three quarters of a ring, open at the upper right, with the arrow head at its upper end.
        const bool ring = r >= 0.24f && r <= 0.36f && !(angle < -0.35f && angle > -1.75f);
        const bool head = InTriangle(u, {0.56f, 0.02f}, {0.56f, 0.4f}, {0.8f, 0.21f});
        return Shaded(ring || head, color);
    });
}

Sprite LevelsIcon(float size, Color color) {
    return IconSprite(Key("levels", size, color), {size, size}, [color](Vec2 u) {
        bool inside = false;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Squares of 0.2 at a pitch of 0.25 leave gaps of 0.05; the third starts at 0.64
                // and ends at 0.84.
                const Vec2 min{0.14f + col * 0.25f, 0.14f + row * 0.25f};
                inside = inside || InRoundedBox(u, min, min + Vec2{0.2f, 0.2f}, 0.04f);
            }
        return Shaded(inside, color);
    });
}

Sprite CheckIcon(float size, Color color) {
    return IconSprite(Key("check", size, color), {size, size}, [color](Vec2 u) {
        const bool tick = SegmentDistance(u, {0.2f, 0.52f}, {0.42f, 0.74f}) <= 0.09f ||
                          SegmentDistance(u, {0.42f, 0.74f}, {0.8f, 0.3f}) <= 0.09f;
        return Shaded(tick, color);
    });
}

Sprite HomeIcon(float size, Color color) {
    return IconSprite(Key("home", size, color), {size, size}, [color](Vec2 u) {
        const bool roof = SegmentDistance(u, {0.14f, 0.5f}, {0.5f, 0.16f}) <= 0.07f ||
                          SegmentDistance(u, {0.5f, 0.16f}, {0.86f, 0.5f}) <= 0.07f;
        const bool walls = InRoundedBox(u, {0.25f, 0.45f}, {0.75f, 0.86f}, 0.05f);
        // The door reaches to 0.9, below the walls' end at 0.86, so its rounded lower corners fall
        // outside and the opening meets the ground squarely. It is cut from the walls only, never
        // from the roof.
        const bool door = InRoundedBox(u, {0.43f, 0.6f}, {0.57f, 0.9f}, 0.03f);
        return Shaded(roof || (walls && !door), color);
    });
}

Sprite LockIcon(float size) {
    return IconSprite(Key("lock", size, Color::White()), {size, size}, [](Vec2 u) {
        const Vec2 hub{0.5f, 0.42f};
        const float r = (u - hub).Length();
        // A half ring above the hub, carried on by two straight legs. The legs are centred 0.195
        // from the middle and 0.045 to each side, which spans 0.15 to 0.24 like the ring, so the
        // join does not show. They end at 0.5, below the body's top at 0.46, and the body is
        // tested first and covers their ends.
        const bool shackle = (u.y <= hub.y && r >= 0.15f && r <= 0.24f) ||
                             (u.y > hub.y && u.y < 0.5f && std::abs(std::abs(u.x - 0.5f) - 0.195f) <= 0.045f);
        const bool keyhole = (u - Vec2{0.5f, 0.64f}).Length() <= 0.06f ||
                             InRoundedBox(u, {0.475f, 0.64f}, {0.525f, 0.78f}, 0.02f);
        if (keyhole) return Color::Hex(0x5a3a12);
        if (InRoundedBox(u, {0.2f, 0.46f}, {0.8f, 0.9f}, 0.08f))
            return Lerp(Color::Hex(0xffd86b), Color::Hex(0xe59a1c), (u.y - 0.46f) / 0.44f);
        if (shackle) return Lerp(Color::Hex(0xf2f4f7), Color::Hex(0x9aa4b0), u.y / 0.5f);
        return Color::Clear();
    });
}

Sprite ChevronIcon(float size, Color color, bool pointsRight) {
    return IconSprite(Key(pointsRight ? "chevron-right" : "chevron-left", size, color), {size, size},
                      [color, pointsRight](Vec2 u) {
                          // The left chevron is the right one with x mirrored: at x 0.34 it reads
                          // the shape at 0.66, where the tip is. The direction is part of the key
                          // too, as the two pictures differ.
                          const Vec2 p{pointsRight ? u.x : 1 - u.x, u.y};
                          const Vec2 tip{0.66f, 0.5f};
                          const float d = std::min(SegmentDistance(p, {0.36f, 0.18f}, tip),
                                                   SegmentDistance(p, {0.36f, 0.82f}, tip));
                          return Shaded(d <= 0.1f, color);
                      });
}

Sprite CoinIcon(float size) {
    return IconSprite(Key("coin", size, Color::White()), {size, size}, [](Vec2 u) {
        const float r = (u - Vec2{0.5f, 0.5f}).Length();
        // The radius tests go from the outside inward, so each one can rely on those before it:
        // clear beyond 0.47, the rim down to 0.39, then the face.
        if (r > 0.47f) return Color::Clear();
        if (r > 0.39f) return Color::Hex(0xd88a12);
        // A highlight across the upper left, as if lit from there.
        const float shine = (u - Vec2{0.38f, 0.34f}).Length() <= 0.12f ? 0.35f : 0.f;
        const Color face = Lerp(Color::Hex(0xffe27a), Color::Hex(0xf5b02e), u.y);
        // The thin inner ring returns before the shine is mixed in. The highlight reaches 0.2 +
        // 0.12 = 0.32 from the centre, into the ring's band, and so appears to pass under it.
        if (r > 0.3f && r <= 0.33f) return Color::Hex(0xe9a020);
        return Lerp(face, Color::White(), shine);
    });
}

Sprite CalendarIcon(float size) {
    return IconSprite(Key("calendar", size, Color::White()), {size, size}, [](Vec2 u) {
        // The binding rings come first because they stand out above the page, whose top is at
        // 0.16, and also lie over its red header.
        const bool ring = (InRoundedBox(u, {0.3f, 0.08f}, {0.38f, 0.3f}, 0.04f) ||
                           InRoundedBox(u, {0.62f, 0.08f}, {0.7f, 0.3f}, 0.04f));
        if (ring) return Color::Hex(0x4a5868);
        if (!InRoundedBox(u, {0.12f, 0.16f}, {0.88f, 0.9f}, 0.1f)) return Color::Clear();
        // The page's outline has been tested by now, so the header gets the rounded upper corners
        // without a shape of its own.
        if (u.y < 0.38f) return Color::Hex(0xef5a4c);
        // Three by two days, today's marked.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                // Days are 0.15 by 0.13 at a pitch of 0.2 by 0.19, so the columns start at 0.22,
                // 0.42 and 0.62. The marked day is a fixed cell, the last one, and does not follow
                // the date.
                const Vec2 min{0.22f + col * 0.2f, 0.47f + row * 0.19f};
                if (InRoundedBox(u, min, min + Vec2{0.15f, 0.13f}, 0.03f))
                    return row == 1 && col == 2 ? Color::Hex(0xf5a623) : Color::Hex(0xcfd6de);
            }
        return Color::White();
    });
}

Sprite CheckIcon(float size) {
    return IconSprite(Key("check", size, Color::White()), {size, size}, [](Vec2 u) {
        const float r = (u - Vec2{0.5f, 0.5f}).Length();
        if (r > 0.47f) return Color::Clear();
        if (r > 0.42f) return Color::Hex(0x2e7d3a);
        if (SegmentDistance(u, {0.28f, 0.52f}, {0.44f, 0.67f}) <= 0.065f ||
            SegmentDistance(u, {0.44f, 0.67f}, {0.73f, 0.35f}) <= 0.065f)
            return Color::White();
        return Lerp(palette::kGreenTop, palette::kGreenBottom, u.y);
    });
}

Sprite GiftIcon(float size) {
    return IconSprite(Key("gift", size, Color::White()), {size, size}, [](Vec2 u) {
        // A vertical band 0.14 wide; it only picks the colour within the lid and the box, so it
        // never shows outside them.
        const bool ribbon = std::abs(u.x - 0.5f) <= 0.07f;
        // Two loops of the bow over the lid.
        const bool bow = (u.y < 0.3f) && (std::abs((u - Vec2{0.37f, 0.2f}).Length() - 0.09f) <= 0.035f ||
                                          std::abs((u - Vec2{0.63f, 0.2f}).Length() - 0.09f) <= 0.035f);
        if (bow) return Color::Hex(0xffd45c);
        // The lid overhangs the box by 0.06 on each side. The bow, tested earlier, is cut off at
        // 0.3 and so overlaps the lid's top edge at 0.28, which ties the two together.
        if (InRoundedBox(u, {0.12f, 0.28f}, {0.88f, 0.44f}, 0.04f))
            return ribbon ? Color::Hex(0xffd45c) : Color::Hex(0xef5a4c);
        if (InRoundedBox(u, {0.18f, 0.44f}, {0.82f, 0.9f}, 0.04f))
            return ribbon ? Color::Hex(0xf5b02e) : Lerp(Color::Hex(0xe94b3c), Color::Hex(0xb8352a), u.y);
        return Color::Clear();
    });
}

namespace {

// A glossy disc from `top` to `bottom` with a darker rim, and `sign` in white over it.
Sprite BoosterBadge(const char* name, float size, Color top, Color bottom, std::function<bool(Vec2)> sign) {
    // Captures by value, so the shade keeps its own copies of the colours and the sign after this
    // call returns. The sign works in the whole picture's coordinates and is asked only within
    // radius 0.42, so it cannot paint over the rim.
    return IconSprite(Key(name, size, Color::White()), {size, size}, [=](Vec2 u) {
        const float r = (u - Vec2{0.5f, 0.5f}).Length();
        if (r > 0.47f) return Color::Clear();
        if (r > 0.42f) return Lerp(bottom, Color::Black(), 0.25f);
        if (sign(u)) return Color::White();
        return Lerp(top, bottom, u.y);
    });
}

}  // namespace

Sprite UndoIcon(float size) {
    return BoosterBadge("undo", size, Color::Hex(0x7fc8ff), Color::Hex(0x2f7fd6), [](Vec2 u) {
        // Three quarters of a ring, open at the upper left, with an arrow head at its start.
        const Vec2 d = u - Vec2{0.52f, 0.54f};
        const float r = d.Length();
        const bool ring = r >= 0.15f && r <= 0.23f && !(d.x < 0 && d.y < 0);
        // The ring's left end spans x 0.29 to 0.37 at y 0.54. The head's base, 0.2 to 0.44, sits
        // on that end and its tip points up into the gap.
        const bool head = InTriangle(u, {0.2f, 0.54f}, {0.44f, 0.54f}, {0.32f, 0.36f});
        return ring || head;
    });
}

Sprite HintIcon(float size) {
    return BoosterBadge("hint", size, Color::Hex(0xffe27a), Color::Hex(0xf0a020), [](Vec2 u) {
        // The glass and its neck end at 0.68 and the base starts at 0.7, so a thin line of the
        // disc's colour parts them.
        const bool bulb = (u - Vec2{0.5f, 0.42f}).Length() <= 0.19f ||
                          InRoundedBox(u, {0.41f, 0.5f}, {0.59f, 0.68f}, 0.03f);
        const bool base = InRoundedBox(u, {0.42f, 0.7f}, {0.58f, 0.78f}, 0.03f);
        return bulb || base;
    });
}

Sprite ShuffleIcon(float size) {
    return BoosterBadge("shuffle", size, Color::Hex(0xc59bff), Color::Hex(0x7a48d0), [](Vec2 u) {
        // The strokes run on to x 0.64, past the heads' bases at 0.62, so no gap opens where they
        // meet.
        const bool lines = SegmentDistance(u, {0.24f, 0.34f}, {0.64f, 0.66f}) <= 0.05f ||
                           SegmentDistance(u, {0.24f, 0.66f}, {0.64f, 0.34f}) <= 0.05f;
        const bool heads = InTriangle(u, {0.62f, 0.22f}, {0.8f, 0.34f}, {0.62f, 0.46f}) ||
                           InTriangle(u, {0.62f, 0.54f}, {0.8f, 0.66f}, {0.62f, 0.78f});
        return lines || heads;
    });
}

Sprite HandIcon(float size) {
    return IconSprite(Key("hand", size, Color::White()), {size, size}, [](Vec2 u) {
        // Distance outside the hand's outline (negative inside): the finger, three folded fingers, the thumb
        // and the palm, so one dark rim goes round them all.
        const float finger = SegmentDistance(u, {0.36f, 0.13f}, {0.36f, 0.56f}) - 0.09f;
        // Starts at a value well beyond the rim's 0.035, so that the first knuckle's distance
        // replaces it near the hand.
        float folded = 1;
        for (const Vec2 knuckle : {Vec2{0.53f, 0.5f}, Vec2{0.67f, 0.53f}, Vec2{0.8f, 0.58f}})
            folded = std::min(folded, SegmentDistance(u, knuckle, knuckle + Vec2{0, 0.12f}) - 0.075f);
        const float thumb = SegmentDistance(u, {0.3f, 0.7f}, {0.15f, 0.55f}) - 0.075f;
        const bool palm = InRoundedBox(u, {0.27f, 0.5f}, {0.87f, 0.93f}, 0.16f);
        // The smallest distance joins the parts into one shape: a point just outside one finger
        // but within another or in the palm is negative, so no rim is drawn across the hand's
        // inside.
        const float shape = palm ? -1.f : std::min({finger, folded, thumb});
        if (shape > 0.035f) return Color::Clear();
        if (shape > 0) return Color::Hex(0x3a2a20);
        // Lit from the upper left, as the coin is.
        return Lerp(Color::White(), Color::Hex(0xd9dde6), std::clamp((u.x + u.y - 0.5f) / 1.2f, 0.f, 1.f));
    });
}

}  // namespace tritile
