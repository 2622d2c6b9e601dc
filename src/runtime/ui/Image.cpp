/*
 * Draws a sprite, or a flat rectangle when there is none, in the colour from DrawColor, and
 * returns early when nothing would show. The flat rectangle is cut to the fill amount here, while
 * cutting a sprite is left to the draw target.
 */
#include "runtime/ui/Image.h"

#include <algorithm>

#include "runtime/render/Sprite.h"

namespace tritile {

// Reads the sprite without a check, so the caller must have made sure there is one.
Rect Image::FittedRect(const Rect& rect) const {
    const Vec2 native = sprite->size();
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    // The smaller scale lets both sides fit: a 100 by 50 sprite in a 200 by 200 rectangle becomes
    // 200 by 100, with 50 free above and below.
    const float scale = std::min(rect.w / native.x, rect.h / native.y);
    const float w = native.x * scale, h = native.y * scale;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

void Image::Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) {
    const Color tint = DrawColor(opacity);
    if (tint.a <= 0) return;
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    const bool filled = type == ImageType::Filled;
    if (filled && amount <= 0) return;
    const bool hasPicture = sprite && !sprite->empty();

    if (!hasPicture) {
        // A plain bar fills along its own axis; screen y is down, so "from the bottom" starts at yMax.
        Rect r = placement.rect;
        // A full amount skips the cutting, so even a radial fill draws its whole rectangle without
        // a sprite.
        if (filled && amount < 1) {
            if (fillMethod == FillMethod::Horizontal) {
                const float w = r.w * amount;
                if (fillFromEnd) r.x += r.w - w;
                r.w = w;
            } else if (fillMethod == FillMethod::Vertical) {
                const float h = r.h * amount;
                if (!fillFromEnd) r.y += r.h - h;
                r.h = h;
            } else {
                return;  // a radial fill needs a sprite to cut
            }
        }
        target.FillRect(r, tint);
        return;
    }
    const Rect r = FittedRect(placement.rect);
    if (filled && amount < 1)
        target.DrawSpriteFilled(*sprite, r, tint, fillMethod, amount, fillFromEnd);
    else
        target.DrawSprite(*sprite, r, tint, placement.rotation);
}

float Image::LayoutPreferredSize(int axis) {
    if (!sprite || sprite->empty()) return 0;
    return axis == 0 ? sprite->size().x : sprite->size().y;
}

}  // namespace tritile
