/*
 * Draws a label and tells layouts the space its text would take. Both build their style with
 * StyleAt, Draw in pixels and Measure in canvas units. LayoutPreferredSize gives Measure a kept
 * answer for each axis, reused until the text, width limit or style differs.
 */
#include "runtime/ui/Text.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

namespace {
constexpr float kUnbounded = 1e9f;

// Must compare each field StyleAt sets, or a change to one would leave an old size in use.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.fontStyle == b.fontStyle && a.align == b.align &&
           a.wrap == b.wrap && a.shrinkToFit == b.shrinkToFit && a.lineSpacing == b.lineSpacing;
}
}  // namespace

TextStyle Text::StyleAt(float pixelSize) const {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.fontStyle = fontStyle;
    style.align = alignment;
    style.wrap = wrap;
    style.shrinkToFit = bestFit;
    style.lineSpacing = lineSpacing;
    return style;
}

void Text::Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) {
    const Color tint = DrawColor(opacity);
    if (text.empty() || tint.a <= 0 || fontSize <= 0) return;
    // A font size of 40 at 1.5 pixels a unit is drawn at 60 pixels.
    target.DrawText(text, StyleAt(fontSize * placement.pixelsPerUnit), placement.rect, tint);
}

Vec2 Text::Measure(Measured& cache, float maxWidth) {
    // Measured at one pixel per canvas unit, so the answer is in canvas units.
    const TextStyle style = StyleAt(fontSize);
    if (cache.maxWidth == maxWidth && cache.text == text && SameStyle(cache.style, style)) return cache.size;
    DrawTarget* measurer = scene().Service<DrawTarget>();
    const Vec2 size = measurer && !text.empty() ? measurer->MeasureText(text, style, maxWidth) : Vec2{};
    cache = {text, style, maxWidth, size};
    return size;
}

float Text::LayoutPreferredSize(int axis) {
    if (axis == 0) return Measure(across_, kUnbounded).x;
    // Reads the rectangle's current width, so the horizontal axis must be set before this is
    // asked.
    return Measure(wrapped_, wrap ? gameObject()->RectSize().x : kUnbounded).y;
}

}  // namespace tritile
