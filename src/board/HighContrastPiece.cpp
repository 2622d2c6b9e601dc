/*
 * Paints a tile piece pixel by pixel from signed distances, which are negative inside a shape,
 * zero on its border and positive outside. HighContrastPieceSprite builds a cache key and a
 * painter; when the painter runs, PaintPiece lays down edge, rim, face and outline, and PaintEmoji
 * then blits the emoji on top. The face's number in the level picks both shape and colour through
 * its group. All sizes are fractions of the surface, so the same code serves any resolution.
 */
#include "board/HighContrastPiece.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "board/TilePieceSprite.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

using L = TilePieceLook;
using H = HighContrastLook;

// Strong colours that stay apart for the common colour blindnesses, each dark enough to stand on white.
constexpr std::array<Color, H::kGroups> kGroupColors = {
    Color::Hex(0x0072b2), Color::Hex(0xd55e00), Color::Hex(0x009e73), Color::Hex(0xcc79a7),
    Color::Hex(0xb07800), Color::Hex(0x3a9bd9), Color::Hex(0x000000), Color::Hex(0x6a3d9a)};
constexpr Color kFace = Color::Hex(0xffffff);
constexpr Color kInk = Color::Hex(0x000000);
constexpr Color kEdge = Color::Hex(0x262626);

float Length(float x, float y) {
    return std::hypot(x, y);
}
float Sign(float v) {
    return v < 0 ? -1.f : 1.f;
}

// The radius is capped at the half extents so the corner arcs cannot cross. With hx = hy = 10 and
// radius 2, the point (13, 0) gives qx = 5 and qy = -8, so the result is 5 + 0 - 2 = 3, its
// distance from the side.
float RoundedBox(float px, float py, float hx, float hy, float radius) {
    radius = std::min({radius, hx, hy});
    const float qx = std::abs(px) - (hx - radius), qy = std::abs(py) - (hy - radius);
    return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

// The distance functions below take y pointing up and a shape of radius r around the origin.
float Triangle(float x, float y, float r) {
    constexpr float k = 1.7320508f;
    x = std::abs(x) - r;
    y = y + r / k;
    // Folds the point onto the base's side of the triangle, so one edge test serves all three. The
    // pair is computed from the old x and y before either is assigned.
    if (x + k * y > 0) std::tie(x, y) = std::pair{(x - k * y) / 2, (-k * x - y) / 2};
    x -= std::clamp(x, -2 * r, 0.f);
    return -Length(x, y) * Sign(y);
}

// Mirrors the point into one sector and measures to the flat top edge. Here r is the distance from
// the centre to a side, not to a corner.
float Hexagon(float x, float y, float r) {
    constexpr float kx = -0.8660254f, ky = 0.5f, kz = 0.5773503f;
    x = std::abs(x);
    y = std::abs(y);
    const float d = 2 * std::min(kx * x + ky * y, 0.f);
    x -= d * kx;
    y -= d * ky;
    x -= std::clamp(x, -kz * r, kz * r);
    y -= r;
    return Length(x, y) * Sign(y);
}

// Mirroring across the star's axes leaves a single edge to measure, from the tip at (0, r) to the
// notch beside it. The notches lie at inner * r, half as far out as the tips.
float Star(float x, float y, float r) {
    constexpr float k1x = 0.809017f, k1y = -0.5877853f, k2x = -k1x, k2y = k1y;
    constexpr float inner = 0.5f;
    x = std::abs(x);
    float d = 2 * std::max(k1x * x + k1y * y, 0.f);
    x -= d * k1x;
    y -= d * k1y;
    d = 2 * std::max(k2x * x + k2y * y, 0.f);
    x -= d * k2x;
    y -= d * k2y;
    x = std::abs(x);
    y -= r;
    const float bax = inner * -k1y * r, bay = inner * k1x * r - r;
    const float h = std::clamp((x * bax + y * bay) / (bax * bax + bay * bay), 0.f, 1.f);
    return Length(x - bax * h, y - bay * h) * Sign(y * bax - x * bay);
}

float Cross(float x, float y, float r) {
    const float bx = r, by = r * 0.36f;
    x = std::abs(x);
    y = std::abs(y);
    if (y > x) std::swap(x, y);
    const float qx = x - bx, qy = y - by;
    const float k = std::max(qy, qx);
    // Outside, the nearest point is on the arm's end or side; inside, it may also be the inner
    // corner at (by, by), hence the other pair of offsets.
    const float wx = k > 0 ? qx : by - x, wy = k > 0 ? qy : -k;
    return Sign(k) * Length(std::max(wx, 0.f), std::max(wy, 0.f));
}

float Outline(FaceOutline shape, float x, float y, float r) {
    switch (shape) {
        case FaceOutline::Circle:
            return Length(x, y) - r;
        case FaceOutline::Square:
            return RoundedBox(x, y, r * 0.84f, r * 0.84f, r * 0.12f);
        case FaceOutline::Triangle:
            // Moved down by 0.18 r because the triangle's origin is its centroid, which sits below
            // the middle of its height.
            return Triangle(x, y + r * 0.18f, r * 1.12f);
        case FaceOutline::Diamond:
            // The factor is 1 / sqrt(2): it turns the sum of the coordinates into a distance at
            // right angles to the slanted sides.
            return (std::abs(x) + std::abs(y) - r * 1.1f) * 0.7071068f;
        case FaceOutline::Star:
            return Star(x, y + r * 0.08f, r * 1.12f);
        case FaceOutline::Cross:
            return Cross(x, y, r);
        case FaceOutline::Hexagon:
            return Hexagon(x, y, r * 0.92f);
        case FaceOutline::Shield:
            return Triangle(x, -y + r * 0.18f, r * 1.12f);  // pointing down
    }
    return 0;
}

float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

void PaintPiece(SDL_Surface& s, int faceInLevel) {
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const float side = std::min(w, h);
    const float left = L::kFaceLeft * w, right = L::kFaceRight * w;
    const float top = L::kFaceTop * h, bottom = L::kFaceBottom * h;
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float hx = (right - left) / 2, hy = (bottom - top) / 2;
    const float drop = L::kEdgeDrop * h, radius = L::kRadius * side;
    // The floor of 1.5 pixels takes over when the shorter side is below 37.5 pixels, so the rim
    // stays visible on small pieces.
    const float rim = std::max(1.5f, H::kRim * side);
    const int group = H::GroupOf(faceInLevel);
    const FaceOutline shape = H::OutlineOf(group);
    const Color ink = kGroupColors[static_cast<std::size_t>(group)];
    const Color tint = Lerp(kFace, ink, 0.16f);
    const float shapeRadius = H::kOutlineSize * (right - left);
    const float stroke = std::max(2.f, H::kOutlineWidth * side);
    for (int y = 0; y < s.h; ++y) {
        Uint32* row = PixelRow(s, y);
        const float py = y + 0.5f;
        for (int x = 0; x < s.w; ++x) {
            const float px = x + 0.5f;
            Color c = Color::Clear();
            c = Over(kEdge.WithAlpha(Cover(RoundedBox(px - cx, py - cy - drop, hx, hy, radius))), c);
            const float dFace = RoundedBox(px - cx, py - cy, hx, hy, radius);
            if (const float cover = Cover(dFace); cover > 0) {
                c = Over(kInk.WithAlpha(cover), c);
                // Adding rim to the distance shrinks the white face by that much, leaving a ring
                // of the ink beneath it as the rim.
                c = Over(kFace.WithAlpha(Cover(dFace + rim)), c);
                // Surface rows run downwards while the outlines take y upwards, so the vertical
                // difference is reversed here.
                const float d = Outline(shape, px - cx, cy - py, shapeRadius);
                c = Over(tint.WithAlpha(Cover(d)), c);
                // The absolute distance makes a band centred on the outline: a stroke of 4 covers
                // from 2 pixels inside to 2 outside.
                c = Over(ink.WithAlpha(Cover(std::abs(d) - stroke / 2)), c);
            }
            row[x] = PackColor(c);
        }
    }
}

void PaintEmoji(SDL_Surface& s, const Sprite& face) {
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const int side =
        std::max(1, static_cast<int>(std::lround((L::kFaceRight - L::kFaceLeft) * w * H::kEmojiSize)));
    SurfacePtr glyph = face.Rasterise(side, side);
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{static_cast<int>(std::lround((L::kFaceLeft + L::kFaceRight) / 2 * w - side / 2.f)),
                static_cast<int>(std::lround((L::kFaceTop + L::kFaceBottom) / 2 * h - side / 2.f)), side,
                side};
    SDL_BlitSurface(glyph.get(), nullptr, &s, &at);
}

}  // namespace

Sprite HighContrastPieceSprite(std::shared_ptr<const Sprite> face, int faceInLevel) {
    // The key holds the group, not the face's number, because the number affects the picture only
    // through its group: 1 and 9 paint alike. It must be built before face is moved into the
    // painter.
    const std::string key = "tile-piece-contrast:" + std::to_string(H::GroupOf(faceInLevel)) + ":" +
                            (face && *face ? face->key() : std::string("plain"));
    auto painter = [face = std::move(face), faceInLevel](SDL_Surface& s) {
        PaintPiece(s, faceInLevel);
        if (face && *face) PaintEmoji(s, *face);
    };
    return Sprite::FromPainter(key, {L::kNativeSize, L::kNativeSize}, std::move(painter));
}

}  // namespace tritile
