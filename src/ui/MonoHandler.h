#pragma once
// Base of the game's own components.
#include "runtime/core/Component.h"

namespace tritile {

class MonoHandler : public Component {
  public:
    // Authoring tools call this to refresh a component's derived settings; while the game runs there is
    // nothing to refresh, so the base does nothing.
    virtual void GUIEditor() {}
};

}  // namespace tritile
