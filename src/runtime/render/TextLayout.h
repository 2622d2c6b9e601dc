#pragma once
// Breaks text into lines and sizes it with the real font metrics, so that what MeasureText reports is exactly
// what DrawText draws. Lines break at spaces, at '\n', and inside a word (between code points) that is wider
// than the line on its own, which also covers scripts written without spaces.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlPtr.h"

namespace tritile {

struct TextBlock {
    struct Line {
        std::string text;
        int width = 0;
    };
    std::vector<Line> lines;
    FontStyle fontStyle = FontStyle::Regular;
    int pixelSize = 0;      // the font size the lines were measured at
    float lineAdvance = 0;  // from one baseline to the next, line spacing included
    Vec2 size;              // the whole block

    bool empty() const { return lines.empty(); }
};

class TextLayout {
  public:
    static constexpr int kMinShrinkSize = 6;

    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    // `utf8` at `pixelSize`, broken at `maxWidth` (no limit when it is 0 or less).
    TextBlock Layout(std::string_view utf8, FontStyle style, int pixelSize, float lineSpacing,
                     float maxWidth);
    // The style's text inside `box`: wrapped at its width when the style wraps, and at the largest size not
    // above the style's (down to kMinShrinkSize) at which it fits when the style shrinks to fit.
    TextBlock Fit(std::string_view utf8, const TextStyle& style, Vec2 box);
    // White text on transparent pixels, the lines aligned within the block as `align` says.
    SurfacePtr Rasterise(const TextBlock& block, TextAlign align);

  private:
    int Width(TTF_Font& font, const std::string& text);
    void BreakParagraph(TTF_Font& font, std::string_view paragraph, float maxWidth, TextBlock& out);

    FontLibrary& fonts_;
};

}  // namespace tritile
