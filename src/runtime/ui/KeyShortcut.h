#pragma once
// A key that clicks the button on its object, exactly where a tap on the button's middle would: while the
// button shows, accepts clicks and is not covered (a popup or a veil over it takes the tap, so it takes the
// key as well).
#include "runtime/core/Component.h"

namespace tritile {

class KeyShortcut : public Component {
  public:
    char key = 0;  // as Input names it: 'u', ' '

  protected:
    void Update() override;
};

}  // namespace tritile
