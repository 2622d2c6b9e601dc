/*
 * Runs layout over a tree, finishing the horizontal axis before the vertical one, since heights
 * can depend on widths. ApplyLayout walks the tree directly. LayoutPass works from lists kept
 * between calls: Order rebuilds them when the root or a scene version changes, and Show filters
 * out subtrees that are put away. Both routes measure children before parents and then size
 * parents before children, through CalculateHere and SetHere.
 */
#include "runtime/ui/LayoutRebuilder.h"

#include <algorithm>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TreeOrder.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"

namespace tritile {

namespace {

// Transparency alone is not enough: a clear group that still blocks raycasts keeps being laid out.
bool PutAway(const CanvasGroup& group) {
    return group.isActiveAndEnabled() && group.alpha <= 0.f && !group.blocksRaycasts;
}

// A subtree put away under a clear group that takes no pointer (a screen off display) is laid out again
// once it shows: laying out every hidden screen each frame cost more than the whole board.
bool PutAway(const GameObject& object) {
    if (!object.activeInHierarchy()) return true;
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group && PutAway(*group);
}

void CalculateHere(const GameObject& object, int axis) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->CalculateLayout(axis);
}

void SetHere(const GameObject& object, int axis) {
    if (!object.isInterface()) return;
    // Fitters come first, so the groups on the same object arrange their children in the size just
    // fitted.
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
        if (fitter->isActiveAndEnabled()) fitter->SetLayout(axis);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout(axis);
}

void Calculate(GameObject& object, int axis) {
    if (PutAway(object)) return;
    // A group's totals are built from what its children report, so theirs must be up to date
    // first.
    for (const auto& child : object.children()) Calculate(*child, axis);
    CalculateHere(object, axis);
}

void Set(GameObject& object, int axis) {
    if (PutAway(object)) return;
    // The object settles its children's rectangles before they arrange their own contents within
    // them.
    SetHere(object, axis);
    for (const auto& child : object.children()) Set(*child, axis);
}

}  // namespace

void ApplyLayout(GameObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Set(root, axis);
    }
}

// Collects the objects under the root that hold a group or a fitter, in both walking orders,
// together with the opacity groups that can hide them. The lists hold plain pointers, so Apply
// compares root and versions before using them.
void LayoutPass::Order(GameObject& root) {
    Scene& scene = root.scene();
    std::vector<std::pair<std::vector<int>, GameObject*>> placed;
    auto take = [&](GameObject* object) {
        // The scene's lists span all its canvases, so objects outside this root are dropped.
        if (object != &root && !object->IsChildOf(root)) return;
        // An object with both a group and a fitter turns up twice. It is kept once, because
        // CalculateHere and SetHere already handle all such components on it.
        for (const auto& [path, already] : placed)
            if (already == object) return;
        placed.emplace_back(TreePath(*object), object);
    };
    for (LayoutGroup* group : scene.Listed<LayoutGroup>()) take(group->gameObject());
    for (ContentSizeFitter* fitter : scene.Listed<ContentSizeFitter>()) take(fitter->gameObject());
    // Vectors compare element by element and a shorter prefix sorts first, so parents precede
    // their descendants: {0}, {0, 2}, {1}.
    std::sort(placed.begin(), placed.end());
    topDown_.clear();
    for (const auto& entry : placed) topDown_.push_back(entry.second);
    // Children before parents, siblings still in order: a path that starts another comes after it.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // The same paths now come out as {0, 2}, {0}, {1}: the first difference decides, and
        // without one the longer path goes first.
        const std::size_t common = std::min(a.first.size(), b.first.size());
        for (std::size_t i = 0; i < common; ++i)
            if (a.first[i] != b.first[i]) return a.first[i] < b.first[i];
        return a.first.size() > b.first.size();
    });
    bottomUp_.clear();
    for (const auto& entry : placed) bottomUp_.push_back(entry.second);
    // The walk asks each object for its first opacity group only.
    groups_.clear();
    for (const CanvasGroup* group : scene.Listed<CanvasGroup>()) {
        const GameObject* object = group->gameObject();
        if ((object == &root || object->IsChildOf(root)) && object->GetComponent<CanvasGroup>() == group)
            groups_.push_back(group);
    }
    root_ = &root;
    // Recorded after the lists are built, so that Apply can tell when they no longer match the
    // scene.
    listVersion_ = scene.listVersion();
    hierarchyVersion_ = scene.hierarchyVersion();
}

void LayoutPass::Apply(GameObject& root) {
    Scene& scene = root.scene();
    bool stale = false;
    if (root_ != &root || listVersion_ != scene.listVersion() ||
        hierarchyVersion_ != scene.hierarchyVersion())
        Order(root), stale = true;
    // The shown lists may be left outdated here. That does no harm, since topDown_ can fill again
    // only through Order, which sets stale and so leads to Show.
    if (topDown_.empty()) return;
    // Opacity is read afresh on each call, so a screen that fades in is laid out in the call that
    // first finds it visible.
    away_.clear();
    for (const CanvasGroup* group : groups_)
        if (PutAway(*group)) away_.push_back(group->gameObject());
    // Which objects show follows from the screens put away and the tree's order alone, and those seldom
    // change.
    if (stale || away_ != awayBefore_) {
        awayBefore_ = away_;
        Show(root);
    }
    // The vertical measure may read widths set by the horizontal round, so the two axes cannot
    // share one loop over the objects.
    for (int axis = 0; axis < 2; ++axis) {
        for (GameObject* object : shownBottomUp_) CalculateHere(*object, axis);
        for (GameObject* object : shownTopDown_) SetHere(*object, axis);
    }
}

void LayoutPass::Show(const GameObject& root) {
    auto shown = [&](const GameObject* object) {
        if (away_.empty()) return true;
        // Climbs up to and including the root, since a group put away at any level between hides
        // the object.
        for (const GameObject* o = object; o; o = o == &root ? nullptr : o->parent())
            if (std::find(away_.begin(), away_.end(), o) != away_.end()) return false;
        return true;
    };
    shownTopDown_.clear();
    shownBottomUp_.clear();
    // Filtering keeps the order of the full lists, so no new sort is needed when a screen shows or
    // hides.
    for (GameObject* object : topDown_)
        if (shown(object)) shownTopDown_.push_back(object);
    for (GameObject* object : bottomUp_)
        if (shown(object)) shownBottomUp_.push_back(object);
}

}  // namespace tritile
