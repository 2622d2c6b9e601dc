#pragma once
// Base of the components that arrange their object's children. Layout runs once a frame, in the late stage,
// over each root canvas: for each axis, horizontal first, every group computes its sizes from its children's
// (deepest first), then sizes are handed down (fitters, then groups, from the top). Children the group
// places are anchored to its upper-left corner.
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/ui/LayoutSource.h"

namespace tritile {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public LayoutSource {
  public:
    Padding padding;
    TextAlign childAlignment = TextAlign::UpperLeft;  // where the children sit when they leave space

    // Computes the group's own sizes along an axis from its children's.
    virtual void CalculateLayout(int axis) = 0;
    // Places and sizes the children along an axis within the group's current rectangle.
    virtual void SetLayout(int axis) = 0;

    float LayoutMinSize(int axis) override { return totalMin_[axis]; }
    float LayoutPreferredSize(int axis) override { return totalPreferred_[axis]; }
    float LayoutFlexibleSize(int axis) override { return totalFlexible_[axis]; }

  protected:
    // Listed by the scene while live, for the layout pass; a group that overrides these calls them.
    void OnEnable() override { scene().Enlist<LayoutGroup>(this); }
    void OnDisable() override { scene().Unlist<LayoutGroup>(this); }

    std::vector<GameObject*> Children() const;
    float Size(int axis) const;  // of the group's rectangle
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    float AlignmentAlong(int axis) const;  // 0, 0.5 or 1 from the start (left or top)
    // Where content `required` long (padding excluded) starts so that it sits by the alignment.
    float StartOffset(int axis, float required) const;
    void SetTotals(int axis, float min, float preferred, float flexible);

    // Puts a child `position` from the group's left or top edge and, when given, makes it `size` long.
    static void SetChildAlongAxis(GameObject& child, int axis, float position, float size);
    static void SetChildAlongAxis(GameObject& child, int axis, float position);
    static float ChildSize(const GameObject& child, int axis);

  private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace tritile
