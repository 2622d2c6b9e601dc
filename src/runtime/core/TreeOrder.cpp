/*
 * Climbs the parent links collecting sibling indices, reverses them to start at the root, and
 * compares paths lexicographically: {0, 2} precedes {0, 2, 1}, which precedes {0, 3}.
 */
#include "runtime/core/TreeOrder.h"

#include <algorithm>

#include "runtime/core/GameObject.h"

namespace tritile {

std::vector<int> TreePath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->parent()) path.push_back(o->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool ComesBefore(const GameObject& a, const GameObject& b) {
    return TreePath(a) < TreePath(b);
}

}  // namespace tritile
