#pragma once
// What the interface and the world layers draw onto: the window, an offscreen surface, or nothing at all.
// Coordinates are screen pixels from the top-left corner, y down.
#include <string_view>

#include "runtime/core/Math.h"

namespace tritile {

class Sprite;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Regular, Bold };

struct TextStyle {
    float pixelSize = 32;  // font size in screen pixels
    FontStyle fontStyle = FontStyle::Regular;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;          // break lines at the rectangle's width
    bool shrinkToFit = false;  // lower the size until the text fits the rectangle
    float lineSpacing = 1.f;
};

// How much of a sprite a filled image shows (a progress bar, a radial timer).
enum class FillMethod { Horizontal, Vertical, Radial360 };

class DrawTarget {
  public:
    virtual ~DrawTarget() = default;

    virtual Vec2 size() const = 0;
    // Draws the sprite stretched over `rect`, tinted by `tint` (its alpha is the opacity), rotated by
    // `degrees` (clockwise on screen) about the point at fraction `pivot` of the rectangle.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0,
                            Vec2 pivot = {0.5f, 0.5f}) = 0;
    // Draws the part of the sprite that a fill amount in [0, 1] reveals: from the left, from the bottom, or
    // clockwise from the top; `fillFromEnd` starts from the right, the top, or turns counter-clockwise.
    virtual void DrawSpriteFilled(const Sprite& sprite, const Rect& rect, Color tint, FillMethod method,
                                  float amount, bool fillFromEnd) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // UTF-8 text inside `rect`. Unchanged text with an unchanged style is not rasterised again.
    virtual void DrawText(std::string_view utf8, const TextStyle& style, const Rect& rect, Color color) = 0;
    // The size the text would take, for layouts and shrink-to-fit.
    virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) = 0;
    // Nested clipping (scroll views); drawing outside the innermost rectangle is dropped.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    // The draws until EndGroup make one picture laid over what is under it with `opacity`, instead of each
    // being faded on its own (where they overlap, the lower ones do not show through). False when the target
    // cannot, and the caller fades each draw instead.
    virtual bool BeginGroup(float /*opacity*/) { return false; }
    virtual void EndGroup() {}

    // The whole target, clipping aside, in an opaque colour: the start of a frame.
    virtual void Clear(Color color) { FillRect({0, 0, size().x, size().y}, color.WithAlpha(1)); }
    // DrawSprite mirrored left to right about the rectangle's vertical centre line, before the rotation: a
    // world sprite facing the other way.
    virtual void DrawSpriteMirrored(const Sprite& sprite, const Rect& rect, Color tint, float degrees = 0,
                                    Vec2 pivot = {0.5f, 0.5f}) {
        DrawSprite(sprite, rect, tint, degrees, pivot);
    }
};

// Something drawn every frame in a fixed order: the world's sprites, then each interface canvas by its order.
class DrawLayer {
  public:
    virtual ~DrawLayer() = default;
    virtual int DrawOrder() const = 0;
    virtual void Draw(DrawTarget& target) = 0;
};

}  // namespace tritile
