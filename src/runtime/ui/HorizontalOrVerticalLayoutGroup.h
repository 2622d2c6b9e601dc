#pragma once
// A row or a column of children separated by `spacing`. Along the row each child gets a size between its
// minimum and its preferred, as the room allows, plus its share of what is left by flexible size; across
// the row each child fills the row's inner size as far as its sizes allow. Children whose size the group does
// not control keep it and are only placed; force-expand gives every child a flexible share of at least 1.
#include "runtime/ui/LayoutGroup.h"

namespace tritile {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const GameObject& child, int axis) const;
    bool AcrossAxis(int axis) const { return vertical_ != (axis == 1); }

    bool vertical_;
};

}  // namespace tritile
