#include "app/screens/ThemePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/IconSprites.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

// A point of the picture: x from 0 to 1 across, y from 0 down to `aspect` (height over width), so shapes
// keep their proportions on every screen; `px` is one pixel in those units, for soft edges one pixel wide.
struct Spot {
    Vec2 p;
    float aspect, px;
    float Down() const { return p.y / aspect; }  // 0 at the top, 1 at the bottom
};

using Shade = Color (*)(const Spot& s);

float Smooth(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

Color Over(Color base, Color top, float amount) {
    return Lerp(base, top.WithAlpha(1), std::clamp(amount, 0.f, 1.f) * top.a);
}

Color Gradient3(Color a, Color b, Color c, float middle, float t) {
    return t < middle ? Lerp(a, b, t / middle) : Lerp(b, c, (t - middle) / (1 - middle));
}

// How much of a disc of `radius` covers the spot, its rim one pixel soft.
float Disc(const Spot& s, Vec2 centre, float radius) {
    return 1 - Smooth(radius - s.px, radius + s.px, (s.p - centre).Length());
}

// A soft light around `centre`, full at the centre and gone at `radius`.
float Glow(const Spot& s, Vec2 centre, float radius) {
    const float d = std::clamp(1 - (s.p - centre).Length() / radius, 0.f, 1.f);
    return d * d;
}

// Below a ridge line: the ground of a hill or a dune, its edge one pixel soft.
float Below(const Spot& s, float ridge) {
    return Smooth(ridge - s.px, ridge + s.px, s.p.y);
}

float Hash(int x, int y, int salt) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.f;
}

// Scattered points of light on a grid of `cell`: about `share` of the cells hold one, of random place and
// size.
float Sparkles(const Spot& s, float cell, float share, int salt) {
    const int i = static_cast<int>(std::floor(s.p.x / cell)), j = static_cast<int>(std::floor(s.p.y / cell));
    if (Hash(i, j, salt) > share) return 0;
    const Vec2 at{(i + 0.2f + 0.6f * Hash(i, j, salt + 1)) * cell,
                  (j + 0.2f + 0.6f * Hash(i, j, salt + 2)) * cell};
    const float radius = cell * (0.04f + 0.08f * Hash(i, j, salt + 3));
    const float bright = 0.45f + 0.55f * Hash(i, j, salt + 4);
    return bright * std::max(Disc(s, at, std::max(radius, s.px)), 0.35f * Glow(s, at, radius * 4));
}

Color Lagoon(const Spot& s) {
    Color c = Lerp(Color::Hex(0xa5eadb), Color::Hex(0x2f7f86), s.Down());
    // Soft light patches give the flat gradient some depth.
    const Color light = Color::White().WithAlpha(0.16f);
    c = Over(c, light, Glow(s, {0.2f, 0.22f * s.aspect}, 0.5f));
    c = Over(c, light, Glow(s, {0.85f, 0.55f * s.aspect}, 0.4f));
    return Over(c, light, Glow(s, {0.3f, 0.8f * s.aspect}, 0.45f));
}

Color Sunset(const Spot& s) {
    const float t = s.Down();
    Color c = Gradient3(Color::Hex(0xffa862), Color::Hex(0xd9587a), Color::Hex(0x4a2466), 0.5f, t);
    const Vec2 sun{0.7f, 0.3f * s.aspect};
    c = Over(c, Color::Hex(0xffd27f, 0.5f), Glow(s, sun, 0.5f));
    c = Over(c, Color::Hex(0xffe6ad), Disc(s, sun, 0.13f));
    const float x = s.p.x;
    c = Over(c, Color::Hex(0x5a2a64, 0.8f),
             Below(s, s.aspect * 0.76f + 0.04f * std::sin(x * 7 + 1) + 0.02f * std::sin(x * 17)));
    return Over(c, Color::Hex(0x2f1544, 0.9f),
                Below(s, s.aspect * 0.86f + 0.03f * std::sin(x * 5 + 3) + 0.015f * std::sin(x * 23)));
}

Color Night(const Spot& s) {
    const Vec2 moon{0.15f, 0.21f * s.aspect};  // clear of the header on every screen ratio
    const Color sky = Over(Lerp(Color::Hex(0x0b1633), Color::Hex(0x2d4582), s.Down()),
                           Color::Hex(0xcfd8ff, 0.3f), Glow(s, moon, 0.35f));
    Color c = Over(sky, Color::Hex(0xffffff, 0.9f), Sparkles(s, 0.05f, 0.4f, 11));
    c = Over(c, Color::Hex(0xf6f2dc), Disc(s, moon, 0.075f));
    // The sky over part of the disc leaves a crescent.
    return Over(c, sky, Disc(s, moon + Vec2{0.035f, -0.02f}, 0.062f));
}

Color Meadow(const Spot& s) {
    Color c = Lerp(Color::Hex(0x4f9fd4), Color::Hex(0x94cfc4), s.Down() / 0.7f);
    const Color cloud = Color::White().WithAlpha(0.5f);
    c = Over(c, cloud, Glow(s, {0.2f, 0.12f * s.aspect}, 0.3f));
    c = Over(c, cloud, Glow(s, {0.78f, 0.2f * s.aspect}, 0.36f));
    const float x = s.p.x;
    c = Over(c, Color::Hex(0x8fcf6c), Below(s, s.aspect * 0.64f + 0.035f * std::sin(x * 5 + 0.5f)));
    c = Over(c, Color::Hex(0x5fb35a), Below(s, s.aspect * 0.74f + 0.04f * std::sin(x * 4 + 2.4f)));
    return Over(c, Color::Hex(0x3c8a45), Below(s, s.aspect * 0.85f + 0.03f * std::sin(x * 7 + 4)));
}

Color Candy(const Spot& s) {
    const float phase = (s.p.x + s.p.y) / 0.14f;
    const float f = phase - std::floor(phase);
    // A triangle wave across the stripes: its two crossings of one half are the stripe's edges.
    const float across = std::abs(2 * f - 1), edge = s.px * 2 / 0.14f;
    const float stripe = Smooth(0.5f - edge, 0.5f + edge, across);
    Color c = Lerp(Color::Hex(0xe4679b), Color::Hex(0xd2548b), stripe);
    c = Over(c, Color::Hex(0x8e2f6e, 0.55f), s.Down());
    return Over(c, Color::Hex(0xffd1e6, 0.35f), Glow(s, {0.5f, 0.3f * s.aspect}, 0.7f));
}

Color Ocean(const Spot& s) {
    const float t = s.Down();
    Color c = Lerp(Color::Hex(0x3aa7d9), Color::Hex(0x0a3467), t);
    // Sun rays fan down from above the top edge and fade with depth.
    const float angle = std::atan2(s.p.x - 0.5f, s.p.y + 0.3f);
    const float rays = std::pow(0.5f + 0.5f * std::sin(angle * 14), 3.f);
    c = Over(c, Color::Hex(0xd8f6ff, 0.22f), rays * (1 - Smooth(0, 0.7f, t)));
    return Over(c, Color::Hex(0xd8f6ff, 0.45f), Sparkles(s, 0.07f, 0.18f, 29) * Smooth(0.2f, 0.9f, t));
}

Color Dunes(const Spot& s) {
    Color c = Lerp(Color::Hex(0xf8b56f), Color::Hex(0xe27a45), s.Down() / 0.6f);
    c = Over(c, Color::Hex(0xfff1c4, 0.7f), Glow(s, {0.3f, 0.42f * s.aspect}, 0.45f));
    const float x = s.p.x;
    c = Over(c, Color::Hex(0xdc8c55), Below(s, s.aspect * 0.6f + 0.05f * std::sin(x * 3 + 1)));
    c = Over(c, Color::Hex(0xc36f3d), Below(s, s.aspect * 0.72f + 0.06f * std::sin(x * 2.3f + 3)));
    return Over(c, Color::Hex(0x9e552d), Below(s, s.aspect * 0.86f + 0.04f * std::sin(x * 4)));
}

Color Aurora(const Spot& s) {
    Color c = Lerp(Color::Hex(0x061f2b), Color::Hex(0x12404e), s.Down());
    c = Over(c, Color::White().WithAlpha(0.7f), Sparkles(s, 0.06f, 0.3f, 47) * (1 - s.Down()));
    // Curtains of light: bright along a wavy line, trailing upwards, streaked.
    auto curtain = [&s](float height, float wave, float phase) {
        const float line = s.aspect * height + 0.06f * std::sin(s.p.x * wave + phase);
        const float d = s.p.y - line;
        const float body = d < 0 ? std::exp(d / 0.16f) : std::exp(-d / 0.025f);
        const float streaks = 0.6f + 0.4f * std::sin(s.p.x * 55 + 3 * std::sin(s.p.x * 7 + phase));
        return body * streaks;
    };
    c = Over(c, Color::Hex(0x4dffb0, 0.55f), curtain(0.3f, 5, 1));
    return Over(c, Color::Hex(0xb07cff, 0.45f), curtain(0.5f, 4, 3.5f));
}

struct ThemeLook {
    const char* name;
    int price;
    Shade shade;
};

// Cheapest first, so a player can afford the next one soon after the start.
constexpr ThemeLook kThemes[] = {
    {"Lagoon", 0, Lagoon}, {"Sunset", 150, Sunset}, {"Night", 250, Night}, {"Meadow", 350, Meadow},
    {"Candy", 500, Candy}, {"Ocean", 650, Ocean},   {"Dunes", 800, Dunes}, {"Aurora", 1000, Aurora},
};

const ThemeLook& Look(int index) {
    return kThemes[std::clamp(index, 0, ThemeCount() - 1)];
}

// The picture filling the surface; `corner` > 0 rounds the corners by that many pixels.
void Paint(SDL_Surface& surface, Shade shade, float corner) {
    const float w = static_cast<float>(surface.w), h = static_cast<float>(surface.h);
    const float aspect = h / w, px = 1 / w;
    for (int y = 0; y < surface.h; ++y) {
        Uint32* row = PixelRow(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            const Spot s{{(x + 0.5f) * px, (y + 0.5f) * px}, aspect, px};
            Color c = shade(s);
            if (corner > 0) {
                const float qx = std::max(std::abs(x + 0.5f - w / 2) - (w / 2 - corner), 0.f);
                const float qy = std::max(std::abs(y + 0.5f - h / 2) - (h / 2 - corner), 0.f);
                c.a *= std::clamp(corner - std::hypot(qx, qy) + 0.5f, 0.f, 1.f);
            }
            row[x] = PackColor(c);
        }
    }
}

// A full-screen picture is painted at half its size each way and smoothly enlarged: the shapes are soft, so
// it looks the same, and the first frame that shows it (after a start or an equip) pays a quarter of the
// painting.
constexpr int kBackgroundShrink = 3;

// `p` and `q` weighed by 256 - f and f: red with blue, and alpha with green, two channels a multiply.
Uint32 Mix(Uint32 p, Uint32 q, Uint32 f) {
    const Uint32 rb = (((p & 0xff00ff) * (256 - f) + (q & 0xff00ff) * f) >> 8) & 0xff00ff;
    const Uint32 ag = (((p >> 8) & 0xff00ff) * (256 - f) + ((q >> 8) & 0xff00ff) * f) & 0xff00ff00;
    return rb | ag;
}

// Bilinear enlargement in fixed point. The backgrounds are opaque, so the general scaler's premultiplied
// floating point would only cost time here.
void Enlarge(const SDL_Surface& src, SDL_Surface& dst) {
    auto from = [](int i, int outSize, int inSize, int& at, Uint32& f) {
        const float exact = std::max((i + 0.5f) * inSize / outSize - 0.5f, 0.f);
        at = std::min(static_cast<int>(exact), inSize - 1);
        f = static_cast<Uint32>((exact - at) * 256);
    };
    std::vector<int> columns(static_cast<std::size_t>(dst.w));
    std::vector<Uint32> weights(static_cast<std::size_t>(dst.w));
    for (int x = 0; x < dst.w; ++x)
        from(x, dst.w, src.w, columns[static_cast<std::size_t>(x)], weights[static_cast<std::size_t>(x)]);
    for (int y = 0; y < dst.h; ++y) {
        int y0 = 0;
        Uint32 fy = 0;
        from(y, dst.h, src.h, y0, fy);
        const Uint32* upper = PixelRow(src, y0);
        const Uint32* lower = PixelRow(src, std::min(y0 + 1, src.h - 1));
        Uint32* out = PixelRow(dst, y);
        for (int x = 0; x < dst.w; ++x) {
            const int a = columns[static_cast<std::size_t>(x)], b = std::min(a + 1, src.w - 1);
            const Uint32 fx = weights[static_cast<std::size_t>(x)];
            out[x] = Mix(Mix(upper[a], upper[b], fx), Mix(lower[a], lower[b], fx), fy);
        }
    }
}

void PaintBackground(SDL_Surface& surface, Shade shade) {
    const int w = (surface.w + kBackgroundShrink - 1) / kBackgroundShrink;
    const int h = (surface.h + kBackgroundShrink - 1) / kBackgroundShrink;
    SurfacePtr small = CreateSurface(w, h);
    Paint(*small, shade, 0);
    Enlarge(*small, surface);
}

}  // namespace

int ThemeCount() {
    return static_cast<int>(std::size(kThemes));
}

Sprite ThemeBackground(int index) {
    const ThemeLook& look = Look(index);
    return Sprite::FromPainter(std::string("theme:") + look.name, {1080, 1920},
                               [shade = look.shade](SDL_Surface& s) { PaintBackground(s, shade); });
}

Sprite ThemeIcon(int index, Vec2 size) {
    const ThemeLook& look = Look(index);
    return Sprite::FromPainter(std::string("theme-icon:") + look.name, size,
                               [shade = look.shade](SDL_Surface& s) {
                                   Paint(s, shade, static_cast<float>(std::min(s.w, s.h)) * 0.12f);
                               });
}

std::vector<ThemeData> BuildThemeDatas() {
    std::vector<ThemeData> themes;
    for (int i = 0; i < ThemeCount(); ++i) {
        ThemeData theme;
        theme.themeName = kThemes[i].name;
        theme.themeIcon = std::make_shared<const Sprite>(ThemeIcon(i, kThemeIconSize));
        theme.themeMain = std::make_shared<const Sprite>(ThemeBackground(i));
        theme.goldBuyTheme = kThemes[i].price;
        themes.push_back(std::move(theme));
    }
    return themes;
}

Sprite LeafSprite(float size, Color color) {
    char key[64];
    std::snprintf(key, sizeof key, "leaf:%g:%08x", size, PackColor(color));
    return IconSprite(key, {size, size}, [color](Vec2 u) {
        // Two arcs meeting at the tips make the blade; a darker vein runs down its middle.
        const Vec2 d = u - Vec2{0.5f, 0.5f};
        const Vec2 r{d.x * 0.7071f - d.y * 0.7071f, d.x * 0.7071f + d.y * 0.7071f};  // along the diagonal
        const float half = 0.42f, width = 0.2f * (1 - (r.x * r.x) / (half * half));
        if (std::abs(r.x) > half || std::abs(r.y) > width) return Color::Clear();
        if (std::abs(r.y) < 0.018f) return Lerp(color, Color::Black(), 0.25f);
        return Lerp(color, Color::White(), 0.15f * (1 - std::abs(r.y) / std::max(width, 0.001f)));
    });
}

}  // namespace tritile
