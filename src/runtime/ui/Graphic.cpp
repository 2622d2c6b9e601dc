/*
 * By default a point hits anywhere inside the object's local rectangle.
 */
#include "runtime/ui/Graphic.h"

#include "runtime/core/GameObject.h"

namespace tritile {

bool Graphic::HitTest(Vec2 local) const {
    return gameObject()->LocalRect().Contains(local);
}

}  // namespace tritile
