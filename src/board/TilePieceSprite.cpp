/*
 * Paints a tile piece pixel by pixel into an SDL surface and wraps that painter as a sprite under
 * a key made from its face. PaintBody lays the shadow, then the edge, then the face, all the same
 * rounded box at different offsets, and writes every pixel. PaintEmoji blends the rasterised face
 * over that result, so it has to run second. Sizes derive from the surface and the fractions in
 * TilePieceLook, so the picture scales with the surface.
 */
#include "board/TilePieceSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

using L = TilePieceLook;

// Warm ivory face with a faint gradient and rim; the edge a few shades darker, so a grey tint (blocked
// tiles) keeps the face light enough for the emoji to read.
constexpr Color kFaceTop = Color::Hex(0xfffcf3);
constexpr Color kFaceBottom = Color::Hex(0xf2e8d2);
constexpr Color kFaceRim = Color::Hex(0xd9c9a6);
constexpr Color kEdgeTop = Color::Hex(0xcfae78);
constexpr Color kEdgeBottom = Color::Hex(0xa9854d);
constexpr Color kShadow = Color::Hex(0x1b130a, 0.38f);

// Signed distance in pixels from a point to the outline of a rounded box: negative inside, zero on
// the outline, positive outside. The radius is capped at half the shorter side, so the inner box
// that the corners are rounded around cannot turn inside out.
float RoundedBoxDistance(float px, float py, float left, float top, float right, float bottom, float radius) {
    const float hx = (right - left) / 2, hy = (bottom - top) / 2;
    radius = std::min({radius, hx, hy});
    const float qx = std::abs(px - (left + right) / 2) - (hx - radius);
    const float qy = std::abs(py - (top + bottom) / 2) - (hy - radius);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

Color Unpack(Uint32 p) {
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

void PaintBody(SDL_Surface& s) {
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const float side = std::min(w, h);
    const float left = L::kFaceLeft * w, right = L::kFaceRight * w;
    const float top = L::kFaceTop * h, bottom = L::kFaceBottom * h;
    const float drop = L::kEdgeDrop * h, radius = L::kRadius * side;
    const float rim = std::max(1.f, 0.012f * side);
    // The shadow falls a little below and to the right, blurred over a few pixels.
    const float blur = std::max(1.f, 0.025f * side), sigma = blur / 1.5f;
    const float shadowShift = 0.012f * side;
    for (int y = 0; y < s.h; ++y) {
        Uint32* row = PixelRow(s, y);
        const float py = y + 0.5f;
        const float faceT = std::clamp((py - top) / (bottom - top), 0.f, 1.f);
        const float edgeT = std::clamp((py - top - drop) / (bottom - top), 0.f, 1.f);
        const Color faceFill = Lerp(kFaceTop, kFaceBottom, faceT);
        const Color edgeFill = Lerp(kEdgeTop, kEdgeBottom, edgeT);
        for (int x = 0; x < s.w; ++x) {
            const float px = x + 0.5f;
            const float dShadow =
                RoundedBoxDistance(px, py, left + shadowShift, top + drop + shadowShift, right + shadowShift,
                                   bottom + drop + shadowShift, radius);
            // The erfc term runs from 2 deep inside to 0 far outside, so halving it gives a soft
            // falloff. Exactly on the outline it is 1, and the shadow has half its 0.38 alpha,
            // 0.19.
            Color c = kShadow.WithAlpha(kShadow.a * 0.5f * std::erfc(dShadow / (sigma * 1.41421356f)));
            const float dEdge = RoundedBoxDistance(px, py, left, top + drop, right, bottom + drop, radius);
            // Coverage smooths the outline: a pixel centre on it gets 0.5, one at least half a
            // pixel inside gets 1.
            if (const float cover = std::clamp(0.5f - dEdge, 0.f, 1.f); cover > 0)
                c = Over(edgeFill.WithAlpha(cover), c);
            const float dFace = RoundedBoxDistance(px, py, left, top, right, bottom, radius);
            if (const float cover = std::clamp(0.5f - dFace, 0.f, 1.f); cover > 0) {
                // On a 200 pixel surface the rim is 2.4: the fill is pure rim colour down to 1.9
                // pixels inside the outline and fully ivory from 2.9.
                const Color fill = Lerp(faceFill, kFaceRim, std::clamp(dFace + rim + 0.5f, 0.f, 1.f));
                c = Over(fill.WithAlpha(cover), c);
            }
            row[x] = PackColor(c);
        }
    }
}

void PaintEmoji(SDL_Surface& s, const Sprite& face) {
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const float faceWidth = (L::kFaceRight - L::kFaceLeft) * w;
    // At 200 pixels the face is 186 wide, which gives a glyph of 123 pixels a side.
    const int side = std::max(1, static_cast<int>(std::lround(faceWidth * L::kEmojiSize)));
    const float cx = (L::kFaceLeft + L::kFaceRight) / 2 * w, cy = (L::kFaceTop + L::kFaceBottom) / 2 * h;
    SurfacePtr glyph = face.Rasterise(side, side);
    const int ox = static_cast<int>(std::lround(cx - side / 2.f));
    const int oy = static_cast<int>(std::lround(cy - side / 2.f));
    for (int y = 0; y < glyph->h; ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= s.h) continue;
        const Uint32* src = PixelRow(*glyph, y);
        Uint32* dst = PixelRow(s, ty);
        for (int x = 0; x < glyph->w; ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= s.w || (src[x] >> 24) == 0) continue;
            dst[tx] = PackColor(Over(Unpack(src[x]), Unpack(dst[tx])));
        }
    }
}

}  // namespace

Sprite TilePieceSprite(std::shared_ptr<const Sprite> face) {
    // A null face and an empty one share the plain piece's key. The key is built before `face` is
    // moved into the painter, whose shared pointer then keeps the face alive for later painting.
    const std::string key = "tile-piece:" + (face && *face ? face->key() : std::string("plain"));
    auto painter = [face = std::move(face)](SDL_Surface& s) {
        PaintBody(s);
        if (face && *face) PaintEmoji(s, *face);
    };
    return Sprite::FromPainter(key, {L::kNativeSize, L::kNativeSize}, std::move(painter));
}

}  // namespace tritile
