#pragma once
// Base of everything the interface draws on a rectangle: a colour and whether it catches the pointer.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

namespace tritile {

class DrawTarget;

// Where a graphic lands on screen this frame. The rectangle is the unrotated one, centred on the centre of
// the rotated rectangle, so drawing it rotated about its centre covers exactly the object's corners.
struct ScreenPlacement {
    Rect rect;                // screen pixels, y down
    float rotation = 0;       // degrees, clockwise on screen
    float pixelsPerUnit = 1;  // screen pixels per canvas unit of the object (vertical axis)
};

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Draws into the screen placement of its object with the opacity inherited from its groups.
    virtual void Draw(DrawTarget& /*target*/, const ScreenPlacement& /*placement*/, float /*opacity*/) {}

    // Whether a point in the object's local space (canvas units around its pivot) hits this graphic.
    virtual bool HitTest(Vec2 local) const;
    // Graphics that spill out of their rectangle (particles) are not culled by clipping rectangles.
    virtual bool DrawsOutsideRect() const { return false; }

    // A multiplier on the colour set by whoever shows a state (a pressed button), so `color` stays the
    // designer's value.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

  protected:
    // The colour to draw with: colour, state tint and inherited opacity together.
    Color DrawColor(float opacity) const {
        Color c = color * stateTint_;
        c.a *= opacity;
        return c;
    }

  private:
    Color stateTint_ = Color::White();
};

}  // namespace tritile
