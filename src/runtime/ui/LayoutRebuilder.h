#pragma once
// Applies every layout group and size fitter in a tree: for each axis, horizontal first (heights may depend
// on widths, as wrapped text does), group sizes are computed from the deepest objects up, then set from the
// top down. A subtree put away under a clear group that takes no pointer is left as it is.
#include <cstdint>
#include <vector>

namespace tritile {

class GameObject;
class Scene;
class CanvasGroup;

// The whole tree, walked object by object.
void ApplyLayout(GameObject& root);

// The same layout for a tree laid out every frame (a root canvas's): it visits only the objects holding a
// layout group or a size fitter, which the scene lists, in the order the walk would meet them. That order
// is worked out again only when those components or the order of the tree change.
class LayoutPass {
  public:
    void Apply(GameObject& root);

  private:
    void Order(GameObject& root);
    void Show(const GameObject& root);  // the ordered objects not under a subtree put away

    const GameObject* root_ = nullptr;
    std::uint64_t listVersion_ = 0, hierarchyVersion_ = 0;
    std::vector<GameObject*> topDown_;        // parents before children
    std::vector<GameObject*> bottomUp_;       // children before parents
    std::vector<const CanvasGroup*> groups_;  // that may put a subtree away
    // Worked out each frame (the shown ones when what is put away changed), kept to save their memory.
    std::vector<const GameObject*> away_, awayBefore_;
    std::vector<GameObject*> shownTopDown_, shownBottomUp_;
};

}  // namespace tritile
