#pragma once
// Children one below the other, top to bottom.
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tritile {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace tritile
