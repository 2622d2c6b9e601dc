/*
 * Turns UTF-8 text into measured lines and those lines into one white-on-transparent surface.
 * Layout splits the text at '\n' and gives each paragraph to BreakParagraph, which wraps it by
 * measured pixel widths. Fit repeats Layout at smaller sizes while the block overflows its box.
 * Rasterise fetches the font again from the style and size kept in the block, so a block must be
 * drawn with the values Layout stored in it.
 */
#include "runtime/render/TextLayout.h"

#include <cmath>

#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

namespace {

// Byte length of the first `count` code points of `text`.
size_t CodePointBytes(std::string_view text, int count) {
    // Bytes of the form 10xxxxxx continue a code point, so each round takes one lead byte and its
    // continuations: "é!" with a count of 1 gives 2. A count past the end gives the whole length.
    size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        --count;
    }
    return i;
}

// The share of a line's spare width that goes to its left; the centred alignments reach the
// default.
float HorizontalFraction(TextAlign align) {
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

}  // namespace

int TextLayout::Width(TTF_Font& font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(&font, text.c_str(), &w, &h) != 0) ThrowSdlError("cannot measure text");
    return w;
}

// Greedy wrapping: a word joins `line` while the joined text still measures within maxWidth. The
// joined text is measured whole, so the space between words counts too.
void TextLayout::BreakParagraph(TTF_Font& font, std::string_view paragraph, float maxWidth, TextBlock& out) {
    std::string line;
    auto flush = [&] {
        out.lines.push_back({line, Width(font, line)});
        line.clear();
    };
    size_t pos = 0;
    // `<=` gives an empty paragraph one round, and gives one ending in a space a last empty word,
    // which puts that space back: "a " is rebuilt from "a" and "".
    while (pos <= paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;

        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (maxWidth <= 0 || Width(font, candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) flush();
        // A word too wide for a line of its own is cut where it overflows.
        while (!word.empty()) {
            const std::string rest(word);
            int extent = 0, count = 0;
            if (TTF_MeasureUTF8(&font, rest.c_str(), static_cast<int>(maxWidth), &extent, &count) != 0)
                ThrowSdlError("cannot measure text");
            // At least one code point is taken even when none fits, or `word` would never get
            // shorter and the loop would not end.
            const size_t bytes = CodePointBytes(word, std::max(count, 1));
            if (bytes >= word.size()) {
                // The tail stays in `line` unflushed, so the next word can still join it. A word
                // that fits a line of its own ends up here at once.
                line = rest;
                break;
            }
            line = rest.substr(0, bytes);
            flush();
            word.remove_prefix(bytes);
        }
    }
    // Unconditional, so an empty paragraph still adds one empty line and a blank line keeps its
    // height.
    flush();
}

TextBlock TextLayout::Layout(std::string_view utf8, FontStyle style, int pixelSize, float lineSpacing,
                             float maxWidth) {
    TextBlock block;
    block.fontStyle = style;
    block.pixelSize = std::max(pixelSize, 1);
    // Empty text gives no lines and a zero size. Past this point there is at least one line, which
    // the unsigned `lines.size() - 1` below relies on.
    if (utf8.empty()) return block;
    TTF_Font& font = fonts_.Text(style, block.pixelSize);

    size_t pos = 0;
    while (true) {
        const size_t end = utf8.find('\n', pos);
        // Without a further '\n', npos serves as the length and takes the rest. Text ending in
        // '\n' gets a last empty line.
        BreakParagraph(font, utf8.substr(pos, end == std::string_view::npos ? end : end - pos), maxWidth,
                       block);
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }

    block.lineAdvance = TTF_FontLineSkip(&font) * lineSpacing;
    int widest = 0;
    for (const auto& line : block.lines) widest = std::max(widest, line.width);
    // Spacing counts between lines only: three lines with an advance of 20 and a font height of 18
    // make 58.
    const float height =
        block.lineAdvance * static_cast<float>(block.lines.size() - 1) + TTF_FontHeight(&font);
    block.size = {static_cast<float>(widest), std::ceil(height)};
    return block;
}

TextBlock TextLayout::Fit(std::string_view utf8, const TextStyle& style, Vec2 box) {
    const float wrapWidth = style.wrap ? box.x : 0;
    int size = std::max(static_cast<int>(std::lround(style.pixelSize)), 1);
    TextBlock block = Layout(utf8, style.fontStyle, size, style.lineSpacing, wrapWidth);
    if (!style.shrinkToFit) return block;
    // The block may still overflow once kMinShrinkSize is reached, and a size that starts at or
    // below it is left alone.
    while (size > kMinShrinkSize && (block.size.x > box.x || block.size.y > box.y)) {
        // Text grows about linearly with its size on one line, and with its square over wrapped lines: guess
        // from the overflow, and step at least one size down.
        float ratio = std::min(box.x / std::max(block.size.x, 1.f), box.y / std::max(block.size.y, 1.f));
        // Size 40 wrapped to a height of 200 for a box 50 high: the ratio 0.25 becomes 0.5, so
        // size 20 is tried next, not 10.
        if (style.wrap && block.lines.size() > 1) ratio = std::sqrt(ratio);
        const int next = std::min(size - 1, static_cast<int>(std::floor(size * ratio)));
        size = std::max(next, kMinShrinkSize);
        block = Layout(utf8, style.fontStyle, size, style.lineSpacing, wrapWidth);
    }
    return block;
}

SurfacePtr TextLayout::Rasterise(const TextBlock& block, TextAlign align) {
    // An empty block has no size, but the surface still gets one pixel each way.
    const int w = std::max(static_cast<int>(block.size.x), 1),
              h = std::max(static_cast<int>(block.size.y), 1);
    SurfacePtr out = CreateSurface(w, h);
    // Transparent white, not transparent black: the colour bits are then the same in every pixel,
    // which the comparison of whole pixels below depends on.
    for (int y = 0; y < h; ++y) std::fill_n(PixelRow(*out, y), w, 0x00FFFFFFu);
    TTF_Font& font = fonts_.Text(block.fontStyle, block.pixelSize);
    const float fraction = HorizontalFraction(align);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const auto& line = block.lines[i];
        // SDL_ttf reports an error for text of zero width.
        if (line.text.empty()) continue;
        SurfacePtr rendered(TTF_RenderUTF8_Blended(&font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!rendered) ThrowSdlError("cannot render text");
        SurfacePtr glyphs = ConvertSurface(*rendered);
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40.
        const int x0 = static_cast<int>(std::lround((w - line.width) * fraction));
        const int y0 = static_cast<int>(std::lround(block.lineAdvance * static_cast<float>(i)));
        // The text is white everywhere, so overlapping lines combine by keeping the stronger coverage.
        for (int y = 0; y < glyphs->h; ++y) {
            const int ty = y0 + y;
            if (ty < 0 || ty >= h) continue;
            const Uint32* in = PixelRow(*glyphs, y);
            Uint32* dst = PixelRow(*out, ty);
            for (int x = 0; x < glyphs->w; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= w) continue;
                // With equal colour bits the larger number has the larger alpha: of 0x40FFFFFF and
                // 0xC0FFFFFF the second stays.
                dst[tx] = std::max(dst[tx], (in[x] & 0xFF000000u) | 0x00FFFFFFu);
            }
        }
    }
    return out;
}

}  // namespace tritile
