#pragma once
// Pixel work on 32-bit ARGB surfaces, done once when a texture is made, never per frame.
#include <algorithm>

#include "runtime/core/Math.h"
#include "runtime/render/SdlPtr.h"
#include "runtime/render/Sprite.h"

namespace tritile {

// A smoothly resampled copy of `src` (or of its part `from`) at `width` x `height`: averaging the covered
// area when shrinking, bilinear when growing, in premultiplied alpha so transparent edges do not darken.
SurfacePtr ScaleSurface(const SDL_Surface& src, int width, int height, const SDL_Rect* from = nullptr);
// The same into the whole of `dst`, which starts transparent.
void ScaleSurfaceInto(const SDL_Surface& src, SDL_Surface& dst, const SDL_Rect* from = nullptr);

// `src` stretched to `width` x `height` as a nine-slice picture, `border` given in `src` pixels. Borders
// wider than the result shrink proportionally.
SurfacePtr ComposeNineSlice(const SDL_Surface& src, const SliceBorder& border, int width, int height);
void ComposeNineSliceInto(const SDL_Surface& src, const SliceBorder& border, SDL_Surface& dst);

// Copies `src` into `dst` with its top-left corner at x, y, replacing (not blending) the pixels.
void CopyPixels(const SDL_Surface& src, SDL_Surface& dst, int x, int y);

// The smallest rectangle holding every pixel that is not fully transparent (empty for a blank surface).
SDL_Rect ContentBounds(const SDL_Surface& src);

// Multiplies every pixel by `tint`, colour and opacity, as drawing with that tint would.
void TintPixels(SDL_Surface& surface, Color tint);
// Whether every pixel is fully opaque.
bool IsOpaque(const SDL_Surface& surface);
// The largest rectangle of fully opaque pixels through the middle pixel, found row by row (empty when the
// middle is not opaque): the part of a picture that may be copied without blending and hides what is under.
SDL_Rect OpaqueCore(const SDL_Surface& surface);

// Straight-alpha "over": `top` laid on `under`, as pictures painted pixel by pixel layer their parts.
inline Color Over(Color top, Color under) {
    const float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return Color::Clear();
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// A colour as one 0xAARRGGBB pixel.
inline Uint32 PackColor(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

inline Uint32* PixelRow(SDL_Surface& s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
}
inline const Uint32* PixelRow(const SDL_Surface& s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
}

}  // namespace tritile
