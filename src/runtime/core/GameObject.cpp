/*
 * Holds the display tree together: ownership of children and components, activity, destruction and
 * transforms. A change of activity runs down the subtree through UpdateActivity, which wakes
 * components and refreshes their live state. Destruction has two phases: MarkDestroyed runs the
 * hooks at once, and PurgeDestroyedComponents frees the memory later. World transforms are not
 * cached but worked out from the root on each request, and the scene's version counters are raised
 * when components or the tree's order change.
 */
#include "runtime/core/GameObject.h"

#include <algorithm>
#include <cstring>

#include "runtime/core/Scene.h"

namespace tritile {

GameObject::GameObject(Scene& scene, std::string name_, bool isInterface)
    : name(std::move(name_)), scene_(&scene) {
    if (isInterface) rect_ = std::make_unique<RectTransform>();
}

GameObject::~GameObject() {
    // Cleared by hand so that child objects go before this object's components, and both while the
    // other members still exist: a component's destructor reaches the scene through its owner.
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    ++scene_->componentVersion_;
    if (activeInHierarchy_ && !destroyed_) {
        // Marked before the call, so an activity change made inside Awake does not awaken the
        // component a second time. Under an inactive object both steps wait for UpdateActivity.
        c->awoken_ = true;
        c->Awake();
        c->RefreshLive();
    }
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(*scene_, std::move(childName), false);
    child->parent_ = this;
    // Copied directly, without UpdateActivity, because the new child has no components to notify
    // yet.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return children_.back().get();
}

GameObject* GameObject::CreateUIChild(std::string childName) {
    auto child = std::make_unique<GameObject>(*scene_, std::move(childName), true);
    child->parent_ = this;
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return children_.back().get();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Descendants depend on this object only through this flag, so when it is unchanged the whole
    // subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may add components or children; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (!activeInHierarchy_ && now) break;  // deactivated by its own Awake
        c->RefreshLive();
        if (!now) c->StopAllRoutines();
    }
    // A hook switched this object again, and that nested call has already brought the children up
    // to date; going on would pass them an outdated state.
    if (activeInHierarchy_ != now) return;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActivity(activeInHierarchy_);
}

void GameObject::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    scene_->QueueDestroy();
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    ++scene_->componentVersion_;
    // Children are marked first, so their OnDestroy hooks run before those of this object's
    // components.
    for (auto& ch : children_) ch->MarkDestroyed();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        // The component's destroyed_ flag alone makes it stop being live here, as
        // activeInHierarchy_ is cleared only after the loop.
        c->RefreshLive();
        c->StopAllRoutines();
        if (c->awoken_) c->OnDestroy();
    }
    activeInHierarchy_ = false;
}

void GameObject::PurgeDestroyedComponents() {
    if (hasDestroyedComponents_) {
        hasDestroyedComponents_ = false;
        std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    // Erasing a destroyed child frees its whole subtree, so the walk below visits only the
    // survivors.
    std::erase_if(children_, [](const std::unique_ptr<GameObject>& ch) { return ch->destroyed_; });
    for (auto& ch : children_) ch->PurgeDestroyedComponents();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // Moving an object under itself or its own descendant would make a cycle of owners cut off
    // from the roots, so such calls are ignored.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    // Taken before the move, while the old parent still determines it.
    const Transform2D world = LocalToWorld();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is moved out first, so erasing the entry removes an empty pointer and not this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    ++scene_->hierarchyVersion_;
    (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
    if (worldPositionStays) {
        const Transform2D parentWorld = parent_ ? parent_->LocalToWorld() : Transform2D{};
        // Undoes the new parent's transform: with an unrotated, unscaled parent at x = 10, an
        // object at world x = 12 gets local x = 2.
        const Transform2D local = parentWorld.Inverse() * world;
        const Vec2 s = local.Scale();
        localScale_ = {s.x, s.y, localScale_.z};
        localRotation_ = local.RotationDegrees();
        // Has to follow the change of parent_, because an interface node converts the position
        // using the new parent's size and pivot.
        SetLocalPosition({local.tx, local.ty, local.tz});
    }
    UpdateActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = GetSiblingIndex();
    // Clamping lets SetAsLastSibling pass a huge index. The target is the place after removal: in
    // A B C D, moving A to 2 gives B C A D.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    ++scene_->hierarchyVersion_;
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // Each path segment matches direct children only. If several share a name, a failed search
    // below one goes on to the next; inactive nodes are found too.
    for (const auto& ch : children_) {
        if (ch->name != head) continue;
        if (slash == std::string_view::npos) return ch.get();
        if (auto* found = ch->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Vec2 GameObject::ParentSize() const {
    // A plain parent or none counts as a zero-sized rectangle, with its pivot at the centre.
    return parent_ && parent_->rect_ ? parent_->RectSize() : Vec2{};
}

Vec2 GameObject::ParentPivot() const {
    return parent_ && parent_->rect_ ? parent_->rect_->pivot : Vec2{0.5f, 0.5f};
}

Vec2 GameObject::RectSize() const {
    return rect_ ? rect_->Size(ParentSize()) : Vec2{};
}

Rect GameObject::LocalRect() const {
    return rect_ ? rect_->LocalRect(ParentSize()) : Rect{};
}

Vec3 GameObject::localPosition() const {
    if (!rect_) return localPosition_;
    const Vec2 p = rect_->PivotInParent(ParentSize(), ParentPivot());
    return {p.x, p.y, localPosition_.z};
}

void GameObject::SetLocalPosition(Vec3 position) {
    if (rect_) rect_->SetPivotInParent(position.xy(), ParentSize(), ParentPivot());
    // For an interface node only z is read back from here; x and y come from the rectangle.
    localPosition_ = position;
}

// An interface node's place follows from its parent's size, which follows from the grandparent's: asked
// level by level, each ancestor's size is worked out again for every node below it. One walk from the root
// down carries the size along instead, with the same arithmetic in the same order.
void GameObject::WalkFromRoot(Transform2D& parentWorld, Vec3& local) const {
    constexpr int kKept = 32;  // deeper trees take the heap
    const GameObject* kept[kKept];
    std::vector<const GameObject*> deep;
    const GameObject** chain = kept;
    int depth = 0;
    for (const GameObject* o = this; o; o = o->parent_) {
        // The 33rd node moves the 32 kept so far to the heap; the null chain then sends the rest
        // to push_back.
        if (depth == kKept && deep.empty()) {
            deep.assign(kept, kept + kKept);
            chain = nullptr;
        }
        if (chain)
            chain[depth] = o;
        else
            deep.push_back(o);
        ++depth;
    }
    // Taken only once the vector is full-grown, since push_back may move its storage.
    if (!chain) chain = deep.data();
    Vec2 parentSize{}, parentPivot{0.5f, 0.5f};
    // The chain was gathered upwards, so the root is at depth - 1 and this object at 0.
    for (int i = depth - 1; i >= 0; --i) {
        const GameObject& o = *chain[i];
        local = o.LocalPositionIn(parentSize, parentPivot);
        // This object's own transform is left to the caller. For a root, parentWorld is therefore
        // never written, which is why callers treat that case apart.
        if (i == 0) break;
        const Transform2D own = Transform2D::TRS(local, o.localRotation_, o.localScale_);
        parentWorld = i == depth - 1 ? own : parentWorld * own;
        if (o.rect_) {
            // Updated only after the local position was worked out, as this node is placed by its
            // parent's size and its children by its own.
            parentSize = o.rect_->Size(parentSize);
            parentPivot = o.rect_->pivot;
        } else {
            parentSize = {};
            parentPivot = {0.5f, 0.5f};
        }
    }
}

Transform2D GameObject::LocalToWorld() const {
    if (!parent_) return Transform2D::TRS(LocalPositionIn({}, {0.5f, 0.5f}), localRotation_, localScale_);
    Transform2D parentWorld;
    Vec3 local;
    WalkFromRoot(parentWorld, local);
    const Transform2D own = Transform2D::TRS(local, localRotation_, localScale_);
    return parent_ ? parentWorld * own : own;
}

Vec3 GameObject::position() const {
    if (!parent_) return LocalPositionIn({}, {0.5f, 0.5f});
    Transform2D parentWorld;
    Vec3 local;
    WalkFromRoot(parentWorld, local);
    return parent_ ? parentWorld.Apply(local) : local;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal().Apply(world) : world);
}

Vec3 GameObject::lossyScale() const {
    const Vec2 s = LocalToWorld().Scale();
    // The matrix supplies x and y only; z is the local value, without the ancestors' scales.
    return {s.x, s.y, localScale_.z};
}

void GameObject::WorldCorners(Vec3 out[4]) const {
    const Rect r = LocalRect();
    const Transform2D m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y, 0});
    out[1] = m.Apply({r.x, r.yMax(), 0});
    out[2] = m.Apply({r.xMax(), r.yMax(), 0});
    out[3] = m.Apply({r.xMax(), r.y, 0});
}

namespace {
// The raw inputs of one object's place and size, compared bit for bit.
struct NodeState {
    Vec3 position, scale;
    float rotation;
    RectTransform rect;
};
// Two Vec3 and the rotation make 7 floats, leaving 10 for the rectangle. The exact size rules out
// padding, whose undefined bytes could make equal states compare as different.
static_assert(sizeof(NodeState) == 17 * sizeof(float), "compared as plain bytes");
}  // namespace

bool GameObject::KeepChainState(std::vector<std::uint32_t>& kept) const {
    constexpr std::size_t kWords = sizeof(NodeState) / sizeof(std::uint32_t);
    std::size_t at = 0;
    bool same = true;
    // Each node takes 17 words, this object first, so a chain of three fills 51.
    for (const GameObject* o = this; o; o = o->parent_, at += kWords) {
        NodeState now{o->localPosition_, o->localScale_, o->localRotation_, {}};
        if (o->rect_) now.rect = *o->rect_;
        if (at + kWords > kept.size()) kept.resize(at + kWords), same = false;
        std::uint32_t* slot = kept.data() + at;
        // After the first difference comparing stops, but the remaining nodes are still copied, so
        // the next call has a complete state to compare with.
        if (same && std::memcmp(slot, &now, sizeof now) == 0) continue;
        same = false;
        std::memcpy(slot, &now, sizeof now);
    }
    // The chain became shorter, for example after a move nearer the root; the leftover words are
    // dropped and the result counts as changed.
    if (at != kept.size()) kept.resize(at), same = false;
    return same;
}

}  // namespace tritile
