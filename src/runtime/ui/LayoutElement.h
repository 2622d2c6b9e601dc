#pragma once
// Overrides the sizes an object reports to the layout groups. A negative value leaves that size to the
// object's other components (its text, its image, its own layout group).
#include "runtime/core/Component.h"

namespace tritile {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;  // the parent's layout group leaves this object where it is
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1,
          flexibleHeight = -1;  // shares of the space left once every child has its preferred
};

}  // namespace tritile
