#pragma once
// Children side by side, left to right.
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"

namespace tritile {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace tritile
