#pragma once
// Sprites drawn by code: panels, buttons, badges and icons that stay sharp at every size. Each is painted
// from a signed distance to its edge, which gives a one-pixel antialiased rim at any resolution. Lengths are
// in the sprite's native pixels; painted at another size they scale by the smaller of the two size ratios, so
// circles stay round and corners stay circular when a shape is stretched.
#include <optional>

#include "runtime/core/Math.h"
#include "runtime/render/Sprite.h"

namespace tritile {

struct ShapeStyle {
    Color fill = Color::White();
    std::optional<Color> fillBottom;  // a vertical gradient from `fill` at the top to this at the bottom
    float outlineWidth = 0;           // drawn inside the edge
    Color outline = Color::Black();
};

// A rounded rectangle filling `size`; sliced so the corners keep their radius however it is stretched.
Sprite RoundedRectSprite(Vec2 size, float radius, const ShapeStyle& style = {});
// A soft shadow: a rounded rectangle of `size` blurred by `blur` pixels, which the sprite adds on every side
// (its native size is size + 2 * blur). Sliced like the panel it goes under.
Sprite ShadowSprite(Vec2 size, float radius, float blur, Color color = Color::Black().WithAlpha(0.35f));
Sprite CircleSprite(float diameter, const ShapeStyle& style = {});
Sprite RingSprite(float diameter, float thickness, Color color = Color::White());
// A five-pointed star, one point up, centred by its visual weight. `innerRatio` is the radius of the inner
// corners over the radius of the points.
Sprite StarSprite(float diameter, const ShapeStyle& style = {}, float innerRatio = 0.48f);

}  // namespace tritile
