#pragma once
// Where an object stands in a depth-first walk of the scene (parents before children, siblings in order):
// the sibling index of each object from its root down. Paths compare as the walk meets the objects.
#include <vector>

namespace tritile {

class GameObject;

std::vector<int> TreePath(const GameObject& object);
// `a` is met before `b` in the walk.
bool ComesBefore(const GameObject& a, const GameObject& b);

}  // namespace tritile
