/*
 * Scales, slices, copies, tints and measures surfaces on the CPU. ScaleSurfaceInto resamples along
 * rows and then down columns, with weights from AxisTaps and colours multiplied by alpha.
 * ComposeNineSliceInto scales each piece through it and sets the results in place with CopyPixels.
 * Pixels are handled as packed 32-bit ARGB values, so surfaces must already have that format.
 */
#include "runtime/render/SurfaceOps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tritile {

namespace {

struct Tap {
    int index;
    float weight;
};

// For each destination pixel along one axis, the source pixels it draws from and their weights.
std::vector<std::vector<Tap>> AxisTaps(int srcLen, int dstLen) {
    std::vector<std::vector<Tap>> taps(dstLen);
    const double ratio = static_cast<double>(srcLen) / dstLen;
    for (int i = 0; i < dstLen; ++i) {
        auto& t = taps[i];
        if (ratio > 1) {
            // When shrinking, each source pixel counts by how much of it the destination pixel
            // covers, and the weights add up to 1. From 5 pixels to 2, the first covers 0 to 2.5
            // and takes 0.4, 0.4 and 0.2.
            const double begin = i * ratio, end = (i + 1) * ratio;
            for (int s = static_cast<int>(begin); s < srcLen && s < end; ++s) {
                const double overlap = std::min<double>(s + 1, end) - std::max<double>(s, begin);
                if (overlap > 0) t.push_back({s, static_cast<float>(overlap / ratio)});
            }
        } else {
            // When enlarging, pixel centres are lined up and the two nearest source pixels mixed.
            // From 2 pixels to 4, pixel 1 falls at 0.25 and takes 0.75 of source 0 and 0.25 of
            // source 1.
            const double x = (i + 0.5) * ratio - 0.5;
            // Pixel 0 of that case falls at -0.25. floor gives -1, where a plain cast would give 0
            // and a negative weight; the clamps below then put both weights on the edge pixel.
            const int i0 = static_cast<int>(std::floor(x));
            const float f = static_cast<float>(x - i0);
            t.push_back({std::clamp(i0, 0, srcLen - 1), 1 - f});
            t.push_back({std::clamp(i0 + 1, 0, srcLen - 1), f});
        }
    }
    return taps;
}

// Alpha from 0 to 1, and colours from 0 to 255 already multiplied by it. Averaging in this form
// keeps the hidden colour of transparent pixels out of the edges: opaque red mixed equally with
// transparent black stays pure red at half alpha.
struct Premul {
    float a, r, g, b;
};

Premul ToPremul(Uint32 p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, ((p >> 16) & 0xff) * a, ((p >> 8) & 0xff) * a, (p & 0xff) * a};
}

Uint32 FromPremul(const Premul& p) {
    const float a = std::clamp(p.a, 0.f, 1.f);
    // Avoids dividing by zero below; a fully transparent pixel has no colour to recover.
    if (a <= 0) return 0;
    // Clamped before rounding, so the largest value, 255.5, truncates to 255 and cannot spill into
    // the next channel.
    auto channel = [a](float c) { return static_cast<Uint32>(std::clamp(c / a, 0.f, 255.f) + 0.5f); };
    return (static_cast<Uint32>(a * 255.f + 0.5f) << 24) | (channel(p.r) << 16) | (channel(p.g) << 8) |
           channel(p.b);
}

}  // namespace

SurfacePtr ScaleSurface(const SDL_Surface& src, int width, int height, const SDL_Rect* from) {
    SurfacePtr dst = CreateSurface(width, height);
    ScaleSurfaceInto(src, *dst, from);
    return dst;
}

void ScaleSurfaceInto(const SDL_Surface& src, SDL_Surface& into, const SDL_Rect* from) {
    const SDL_Rect area = from ? *from : SDL_Rect{0, 0, src.w, src.h};
    const int width = into.w, height = into.h;
    SDL_Surface* const dst = &into;
    // An empty area leaves the destination as it was.
    if (area.w <= 0 || area.h <= 0) return;

    // At equal size the pixels are copied exactly, without the rounding of a trip through floats.
    if (area.w == width && area.h == height) {
        for (int y = 0; y < height; ++y)
            std::copy_n(PixelRow(src, area.y + y) + area.x, width, PixelRow(*dst, y));
        return;
    }

    const auto xTaps = AxisTaps(area.w, width);
    const auto yTaps = AxisTaps(area.h, height);

    // Rows first: every source row of the area resampled to the new width.
    std::vector<Premul> rows(static_cast<size_t>(width) * area.h);
    // One source row converted once, since several destination pixels may draw on the same source
    // pixel.
    std::vector<Premul> line(area.w);
    for (int y = 0; y < area.h; ++y) {
        const Uint32* in = PixelRow(src, area.y + y) + area.x;
        for (int x = 0; x < area.w; ++x) line[x] = ToPremul(in[x]);
        Premul* out = &rows[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            Premul sum{0, 0, 0, 0};
            for (const Tap& t : xTaps[x]) {
                const Premul& p = line[t.index];
                sum.a += p.a * t.weight;
                sum.r += p.r * t.weight;
                sum.g += p.g * t.weight;
                sum.b += p.b * t.weight;
            }
            out[x] = sum;
        }
    }
    // Then columns. The sums have stayed in floats until now, so rounding to bytes happens only
    // once.
    for (int y = 0; y < height; ++y) {
        Uint32* out = PixelRow(*dst, y);
        for (int x = 0; x < width; ++x) {
            Premul sum{0, 0, 0, 0};
            for (const Tap& t : yTaps[y]) {
                const Premul& p = rows[static_cast<size_t>(t.index) * width + x];
                sum.a += p.a * t.weight;
                sum.r += p.r * t.weight;
                sum.g += p.g * t.weight;
                sum.b += p.b * t.weight;
            }
            out[x] = FromPremul(sum);
        }
    }
}

SurfacePtr ComposeNineSlice(const SDL_Surface& src, const SliceBorder& border, int width, int height) {
    SurfacePtr dst = CreateSurface(width, height);
    ComposeNineSliceInto(src, border, *dst);
    return dst;
}

void ComposeNineSliceInto(const SDL_Surface& src, const SliceBorder& border, SDL_Surface& dst) {
    const int width = dst.w, height = dst.h;
    // Finds the four cut positions along one axis, in the source (`in`) and the destination
    // (`out`).
    auto edges = [](float first, float second, int srcLen, int dstLen, int out[4], int in[4]) {
        int a = std::max(static_cast<int>(std::lround(first)), 0);
        int b = std::max(static_cast<int>(std::lround(second)), 0);
        // Keep at least one source pixel for the stretched middle.
        if (a + b > srcLen - 1) {
            // Borders of 12 and 12 in 16 pixels scale by 15 / 24 to 7.5, and truncating to 7
            // leaves 2 for the middle.
            const float keep = std::max(srcLen - 1, 0) / static_cast<float>(a + b);
            a = static_cast<int>(a * keep);
            b = static_cast<int>(b * keep);
        }
        in[0] = 0, in[1] = a, in[2] = srcLen - b, in[3] = srcLen;
        // Borders that do not fit shrink together, keeping their proportion.
        const float fit = a + b > dstLen ? static_cast<float>(dstLen) / (a + b) : 1.f;
        const int da = static_cast<int>(std::lround(a * fit)), db = static_cast<int>(std::lround(b * fit));
        // Rounding can make the borders overlap: 10 and 10 fitted into 15 become 8 and 8. The max
        // starts the second at 8, not 7, so the pieces are 8, 0 and 7 wide.
        out[0] = 0, out[1] = da, out[2] = std::max(da, dstLen - db), out[3] = dstLen;
    };
    int sx[4], dx[4], sy[4], dy[4];
    edges(border.left, border.right, src.w, width, dx, sx);
    edges(border.top, border.bottom, src.h, height, dy, sy);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const int w = dx[col + 1] - dx[col], h = dy[row + 1] - dy[row];
            // Sides without a border, and a middle squeezed to nothing, have no pixels to draw.
            if (w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) continue;
            // Each piece is resampled from its own area only, so colours do not bleed across the
            // cuts; a corner of unchanged size is copied exactly.
            SurfacePtr piece = ScaleSurface(src, w, h, &from);
            CopyPixels(*piece, dst, dx[col], dy[row]);
        }
    }
}

// Overwrites the destination, alpha included, and clips whatever falls outside it.
void CopyPixels(const SDL_Surface& src, SDL_Surface& dst, int x, int y) {
    for (int row = 0; row < src.h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.h) continue;
        // For x = -3, a source 10 wide and a destination 20 wide, columns 3 to 9 land on 0 to 6.
        const int begin = std::max(0, -x), end = std::min(src.w, dst.w - x);
        // The column range is the same for every row, so if it is empty there is nothing to copy
        // at all.
        if (begin >= end) return;
        std::copy(PixelRow(src, row) + begin, PixelRow(src, row) + end, PixelRow(dst, ty) + x + begin);
    }
}

void TintPixels(SDL_Surface& surface, Color tint) {
    const Uint32 t = PackColor(tint);
    const Uint32 ta = t >> 24, tr = (t >> 16) & 0xff, tg = (t >> 8) & 0xff, tb = t & 0xff;
    // Multiplies two bytes as fractions of 255, rounded to nearest: 128 by 128 gives 64, and 255
    // leaves the other value unchanged.
    auto mul = [](Uint32 a, Uint32 b) { return (a * b + 127) / 255; };
    for (int y = 0; y < surface.h; ++y) {
        Uint32* row = PixelRow(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 p = row[x];
            row[x] = (mul(p >> 24, ta) << 24) | (mul((p >> 16) & 0xff, tr) << 16) |
                     (mul((p >> 8) & 0xff, tg) << 8) | mul(p & 0xff, tb);
        }
    }
}

// Stops at the first pixel that is not fully opaque; a surface without pixels counts as opaque.
bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = PixelRow(surface, y);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// Finds the largest fully opaque rectangle that contains the middle pixel, or an empty one if that
// pixel is not opaque. Opaque areas that miss the middle are not considered.
SDL_Rect OpaqueCore(const SDL_Surface& surface) {
    const int cx = surface.w / 2, cy = surface.h / 2;
    auto opaque = [&](int x, int y) { return (PixelRow(surface, y)[x] >> 24) == 0xff; };
    if (surface.w <= 0 || surface.h <= 0 || !opaque(cx, cy)) return {0, 0, 0, 0};
    // Each row's opaque run through the middle column, over the column's opaque run.
    int y0 = cy, y1 = cy;
    while (y0 > 0 && opaque(cx, y0 - 1)) --y0;
    while (y1 + 1 < surface.h && opaque(cx, y1 + 1)) ++y1;
    const int n = y1 - y0 + 1;
    std::vector<int> left(n), right(n);
    for (int i = 0; i < n; ++i) {
        const int y = y0 + i;
        int l = cx, r = cx;
        while (l > 0 && opaque(l - 1, y)) --l;
        while (r + 1 < surface.w && opaque(r + 1, y)) ++r;
        left[i] = l, right[i] = r;
    }
    // From the middle outwards: the narrowest run above and below bounds the rectangle.
    const int mid = cy - y0;
    // Entry i holds the tightest left and right bounds over all rows between i and the middle, so
    // any span of rows can be measured without scanning it again.
    std::vector<int> upL(n), upR(n), downL(n), downR(n);
    for (int i = mid, l = 0, r = surface.w; i >= 0; --i)
        l = std::max(l, left[i]), r = std::min(r, right[i]), upL[i] = l, upR[i] = r;
    for (int i = mid, l = 0, r = surface.w; i < n; ++i)
        l = std::max(l, left[i]), r = std::min(r, right[i]), downL[i] = l, downR[i] = r;
    long best = 0;
    SDL_Rect core{0, 0, 0, 0};
    for (int t = mid; t >= 0; --t)
        for (int b = mid; b < n; ++b) {
            // If the upper rows allow columns 3 to 12 and the lower ones 5 to 10, the rectangle
            // spans 5 to 10. Every run contains the middle column, so r is never below l.
            const int l = std::max(upL[t], downL[b]), r = std::min(upR[t], downR[b]);
            const long area = static_cast<long>(r - l + 1) * (b - t + 1);
            if (area > best) best = area, core = {l, y0 + t, r - l + 1, b - t + 1};
        }
    return core;
}

SDL_Rect ContentBounds(const SDL_Surface& src) {
    // Starting values beyond both ends let the first visible pixel set all four; maxX stays -1
    // when there is none. Even the faintest alpha counts as visible.
    int minX = src.w, minY = src.h, maxX = -1, maxY = -1;
    for (int y = 0; y < src.h; ++y) {
        const Uint32* row = PixelRow(src, y);
        for (int x = 0; x < src.w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {0, 0, 0, 0};
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace tritile
