#pragma once
// The sizes an object asks of its parent's layout along an axis (0 horizontal, 1 vertical), in canvas units:
// the largest its enabled LayoutSources report, replaced by its LayoutElement where that sets a value.
#include <vector>

namespace tritile {

class GameObject;

namespace layout {

float MinSize(const GameObject& object, int axis);
float PreferredSize(const GameObject& object, int axis);  // never below the minimum
float FlexibleSize(const GameObject& object, int axis);

// The active interface children a layout group arranges, in hierarchy order.
std::vector<GameObject*> ArrangedChildren(const GameObject& parent);

}  // namespace layout
}  // namespace tritile
