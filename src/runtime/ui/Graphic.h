#pragma once
// Base of everything the interface draws on a rectangle: a colour and whether it catches the pointer.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

namespace tritile {

class DrawTarget;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Draws into the screen rectangle of its object with the opacity inherited from its groups.
    virtual void Draw(DrawTarget& /*target*/, const Rect& /*screenRect*/, float /*opacity*/) {}
};

}  // namespace tritile
