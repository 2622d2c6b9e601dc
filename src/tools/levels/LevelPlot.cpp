/*
 * Draws saved reports as a chart in a PNG. Run reads every report back through LevelReport::Read
 * before anything is drawn, then paints onto one canvas in layers: grid, bounds, each report's
 * curve and dots, and last the captions. X and Y turn level numbers and win rates into pixels, and
 * the canvas does its own lines and dots, leaving only text to SDL_ttf. The first report sets the
 * level scale for all of them.
 */
#include "tools/levels/LevelPlot.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlPtr.h"
#include "runtime/render/SurfaceOps.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/LevelReport.h"

namespace tritile {

namespace {

constexpr const char* kHelp =
    "usage: tritile-levels plot OUT.png REPORT [REPORT...]\n"
    "Draws the campaign's win rate per level from each report's lines (the first without boosters, the\n"
    "next with them, as they were played), the curve's bounds, and the daily levels' win rates, as a PNG.\n";

constexpr int kWidth = 1600, kHeight = 640;
constexpr int kLeft = 80, kRight = 1380, kTop = 56, kBottom = 570;  // the campaign's plot area
constexpr int kDailyLeft = 1430, kDailyRight = 1560;
// Colours are 0xAARRGGBB, the layout that Text and Mix take apart by shifts.
constexpr Uint32 kBackground = 0xfffdfaf2, kGrid = 0xffe2dccb, kAxis = 0xff6b604c, kBound = 0xffc0392b;
const Uint32 kSeries[] = {0xff1f5fa8, 0xff2e9d57, 0xffd98a1b};

struct Canvas {
    SurfacePtr surface = CreateSurface(kWidth, kHeight);

    // A filled disc; radius 0 is a single pixel, which gives Line its thinnest stroke.
    void Dot(int x, int y, int radius, Uint32 colour) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius) Put(x + dx, y + dy, colour);
    }
    // Drops pixels outside the canvas, so Dot and Line need no clipping of their own.
    void Put(int x, int y, Uint32 colour) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) PixelRow(*surface, y)[x] = colour;
    }
    // Steps one pixel at a time along the longer axis, so the stroke has no gaps; the 1 in the max
    // keeps a zero-length line from dividing by zero. The pen is a disc of radius width / 2, so
    // width 1 draws single pixels and width 4 has radius 2. dash counts steps: 8 draws steps 0 to
    // 7, skips 8 to 15, and so on, while 0 draws a solid line.
    void Line(int x0, int y0, int x1, int y1, int width, Uint32 colour, int dash = 0) {
        const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
        for (int i = 0; i <= steps; ++i) {
            if (dash && (i / dash) % 2) continue;
            const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
            Dot(x, y, width / 2, colour);
        }
    }
    // y is the middle of the text; x is its left edge, or its right edge when right is set, as for
    // the percentages beside the axis.
    void Text(TTF_Font& font, const std::string& text, int x, int y, Uint32 colour, bool right = false) {
        const SDL_Color c{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                          static_cast<Uint8>(colour), 255};
        SurfacePtr label(TTF_RenderUTF8_Blended(&font, text.c_str(), c));
        // A label that cannot be rendered is left out and the rest of the chart is still drawn.
        if (!label) return;
        SDL_Rect at{right ? x - label->w : x, y - label->h / 2, label->w, label->h};
        SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(label.get(), nullptr, surface.get(), &at);
    }
};

// Blends channel by channel, t = 0 giving a and t = 1 giving b, and makes the result opaque. Red
// 0x1f (31) towards 0xfd (253) at 0.6 is 31 + 222 * 0.6, cut to 164.
Uint32 Mix(Uint32 a, Uint32 b, float t) {
    auto channel = [&](int shift) {
        const float x = static_cast<float>((a >> shift) & 0xff), y = static_cast<float>((b >> shift) & 0xff);
        return static_cast<Uint32>(x + (y - x) * t) << shift;
    };
    return 0xff000000 | channel(16) | channel(8) | channel(0);
}

int Y(double rate) {
    return kBottom - static_cast<int>((kBottom - kTop) * rate + 0.5);
}
// Level 1 sits on the left edge and the highest level on the right. The max avoids a division by
// zero when there is only one level.
int X(int level, int levels) {
    return kLeft + (kRight - kLeft) * (level - 1) / std::max(1, levels - 1);
}

}  // namespace

int LevelPlot::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) return out << kHelp, 0;
    if (args.size() < 2) return err << "tritile-levels plot: needs OUT.png and a REPORT\n" << kHelp, 2;
    std::vector<std::vector<LevelFigures>> reports;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::ifstream in(args[i]);
        if (!in) return err << "tritile-levels plot: cannot read " << args[i] << "\n", 2;
        reports.push_back(LevelReport::Read(in));
        if (reports.back().empty()) return err << "tritile-levels plot: no levels in " << args[i] << "\n", 2;
    }
    if (TTF_Init() != 0) return err << "tritile-levels plot: " << TTF_GetError() << "\n", 2;
    int status = 0;
    {
        // The fonts live in this inner block so that they are released before TTF_Quit below;
        // closing a font after the library has shut down is not allowed.
        const FontPaths paths;
        FontPtr font(TTF_OpenFont(paths.regular.c_str(), 20)), bold(TTF_OpenFont(paths.bold.c_str(), 22));
        if (!font || !bold) {
            err << "tritile-levels plot: " << TTF_GetError() << "\n";
            status = 2;
        } else {
            Canvas canvas;
            SDL_FillRect(canvas.surface.get(), nullptr, kBackground);
            // The highest campaign number in the first report becomes the right end of the axis.
            int levels = 0;
            for (const LevelFigures& f : reports[0])
                if (!f.level.daily) levels = std::max(levels, f.level.number);
            for (int p = 0; p <= 100; p += 20) {
                canvas.Line(kLeft, Y(p / 100.0), kRight, Y(p / 100.0), 1, kGrid);
                canvas.Line(kDailyLeft, Y(p / 100.0), kDailyRight, Y(p / 100.0), 1, kGrid);
                canvas.Text(*font, std::to_string(p) + "%", kLeft - 10, Y(p / 100.0), kAxis, true);
            }
            for (int n = 20; n <= levels; n += 20) {
                canvas.Line(X(n, levels), kTop, X(n, levels), kBottom, 1, kGrid);
                canvas.Text(*font, std::to_string(n), X(n, levels), kBottom + 18, kAxis);
            }
            // The bounds: 95% on the first twenty levels, 40% beyond them, 85% with boosters.
            canvas.Line(kLeft, Y(LevelCurve::EASY_WINS), X(LevelCurve::EASY_LEVELS, levels),
                        Y(LevelCurve::EASY_WINS), 3, kBound, 8);
            canvas.Line(X(LevelCurve::EASY_LEVELS, levels), Y(LevelCurve::LEAST_WINS), kRight,
                        Y(LevelCurve::LEAST_WINS), 3, kBound, 8);
            if (reports.size() > 1)
                canvas.Line(kLeft, Y(LevelCurve::LEAST_BOOSTED), kRight, Y(LevelCurve::LEAST_BOOSTED), 2,
                            kSeries[1], 4);
            // Drawn last to first, so the first report's curve ends up on top. The test comes
            // before the decrement takes effect, so the unsigned index still reaches 0 and stops
            // there.
            for (std::size_t r = reports.size(); r-- > 0;) {
                // Reports past the third share the last colour.
                const Uint32 colour = kSeries[std::min<std::size_t>(r, std::size(kSeries) - 1)];
                const Uint32 faint = Mix(colour, kBackground, 0.6f);
                std::vector<const LevelFigures*> campaign;
                int daily = 0;
                for (const LevelFigures& f : reports[r]) {
                    if (f.level.daily) {
                        // The daily levels side by side across their column.
                        const int x = kDailyLeft + 8 + (kDailyRight - kDailyLeft - 16) * (daily++ % 12) / 11;
                        canvas.Dot(x, Y(f.winRate()), 3, colour);
                    } else {
                        campaign.push_back(&f);
                    }
                }
                // Each level faintly, the mean of the ten around it boldly: the curve's shape through the
                // noise of a few dozen deals.
                for (std::size_t i = 1; i < campaign.size(); ++i)
                    canvas.Line(X(campaign[i - 1]->level.number, levels), Y(campaign[i - 1]->winRate()),
                                X(campaign[i]->level.number, levels), Y(campaign[i]->winRate()), 1, faint);
                // Averages from five before i to four after it, cut short at the ends: i = 0 takes
                // only the first five levels. The window counts entries in the list, not level
                // numbers, and always holds at least i itself.
                auto mean = [&](std::size_t i) {
                    const std::size_t from = i >= 5 ? i - 5 : 0, to = std::min(campaign.size(), i + 5);
                    double sum = 0;
                    for (std::size_t j = from; j < to; ++j) sum += campaign[j]->winRate();
                    return sum / static_cast<double>(to - from);
                };
                for (std::size_t i = 1; i < campaign.size(); ++i)
                    canvas.Line(X(campaign[i - 1]->level.number, levels), Y(mean(i - 1)),
                                X(campaign[i]->level.number, levels), Y(mean(i)), 4, colour);
                for (const LevelFigures* f : campaign)
                    if (f->level.number % 10 == 0 && f->level.number > LevelCurve::EASY_LEVELS)
                        canvas.Dot(X(f->level.number, levels), Y(f->winRate()), 5, colour);
            }
            canvas.Text(*bold, "The bot's win rate per campaign level", kLeft, 22, kAxis);
            canvas.Text(*font, "level", kRight, kBottom + 44, kAxis, true);
            canvas.Text(*bold, "daily", kDailyLeft + 30, 22, kAxis);
            canvas.Text(*font, "without boosters", kLeft + 420, 22, kSeries[0]);
            if (reports.size() > 1) canvas.Text(*font, "with boosters", kLeft + 590, 22, kSeries[1]);
            canvas.Text(*font, "bold: mean of ten levels; dots: the hard levels; dashes: the bounds",
                        kLeft + 740, 22, kBound);
            // A failed write still goes on to TTF_Quit, with the status carried out of the block.
            if (IMG_SavePNG(canvas.surface.get(), args[0].c_str()) != 0) {
                err << "tritile-levels plot: cannot write " << args[0] << ": " << IMG_GetError() << "\n";
                status = 2;
            } else {
                out << "wrote " << args[0] << "\n";
            }
        }
    }
    TTF_Quit();
    return status;
}

}  // namespace tritile
