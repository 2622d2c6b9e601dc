#pragma once
// Pixel work on 32-bit ARGB surfaces, done once when a texture is made, never per frame.
#include "runtime/render/SdlPtr.h"
#include "runtime/render/Sprite.h"

namespace tritile {

// A smoothly resampled copy of `src` (or of its part `from`) at `width` x `height`: averaging the covered
// area when shrinking, bilinear when growing, in premultiplied alpha so transparent edges do not darken.
SurfacePtr ScaleSurface(const SDL_Surface& src, int width, int height, const SDL_Rect* from = nullptr);

// `src` stretched to `width` x `height` as a nine-slice picture, `border` given in `src` pixels. Borders
// wider than the result shrink proportionally.
SurfacePtr ComposeNineSlice(const SDL_Surface& src, const SliceBorder& border, int width, int height);

// Copies `src` into `dst` with its top-left corner at x, y, replacing (not blending) the pixels.
void CopyPixels(const SDL_Surface& src, SDL_Surface& dst, int x, int y);

// The smallest rectangle holding every pixel that is not fully transparent (empty for a blank surface).
SDL_Rect ContentBounds(const SDL_Surface& src);

inline Uint32* PixelRow(SDL_Surface& s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
}
inline const Uint32* PixelRow(const SDL_Surface& s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
}

}  // namespace tritile
