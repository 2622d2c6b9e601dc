#include "runtime/render/NullTarget.h"

#include <cmath>

#include "runtime/render/SdlError.h"

namespace tritile {

namespace {
constexpr float kGlyphWidth = 0.55f;   // of the font size, for an average glyph of Latin text
constexpr float kLineHeight = 1.362f;  // Noto Sans's ascent plus descent, of the font size
}  // namespace

NullTarget::NullTarget(Vec2 size, FontLibrary* fonts) : size_(size) {
    if (fonts) layout_ = std::make_unique<TextLayout>(*fonts);
}

Vec2 NullTarget::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    if (layout_) {
        try {
            const int size = std::max(static_cast<int>(std::lround(style.pixelSize)), 1);
            return layout_->Layout(utf8, style.fontStyle, size, style.lineSpacing, style.wrap ? maxWidth : 0)
                .size;
        } catch (const SdlError&) {
            layout_.reset();  // no fonts here: estimate from now on
        }
    }
    return EstimateText(utf8, style, maxWidth);
}

Vec2 NullTarget::EstimateText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    if (utf8.empty()) return {};
    const float glyph = style.pixelSize * kGlyphWidth;
    const int perLine =
        style.wrap && maxWidth > 0 ? std::max(static_cast<int>(maxWidth / glyph), 1) : 1 << 30;
    int lines = 0, widest = 0, run = 0;
    auto endParagraph = [&] {
        const int rows = std::max((run + perLine - 1) / perLine, 1);
        lines += rows;
        widest = std::max(widest, std::min(run, perLine));
        run = 0;
    };
    for (unsigned char c : utf8) {
        if (c == '\n') {
            endParagraph();
        } else if ((c & 0xC0) != 0x80) {
            ++run;  // one per code point, not per byte
        }
    }
    endParagraph();
    const float height = style.pixelSize * kLineHeight * (1 + (lines - 1) * style.lineSpacing);
    return {std::ceil(widest * glyph), std::ceil(height)};
}

}  // namespace tritile
