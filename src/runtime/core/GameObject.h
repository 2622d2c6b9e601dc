#pragma once
// A node of the display tree: a name, a tag, a layer, an active flag, a transform, owned children and owned
// components. Interface nodes also carry a RectTransform; their local position follows from it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/RectTransform.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Transform2D.h"

namespace tritile {

class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name, bool isInterface);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag;
    int layer = 0;

    Scene& scene() const { return *scene_; }
    Lifetime& lifetime() { return lifetime_; }

    // Activity. Deactivating an object deactivates its subtree: their components get OnDisable and lose their
    // timed sequences.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const { return children_.at(index).get(); }
    GameObject* CreateChild(std::string childName);    // plain node
    GameObject* CreateUIChild(std::string childName);  // interface node, with a rectangle
    // Moves this object under `newParent` (nullptr: a root). Keeps the world position when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Finds a descendant by a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Transform. For interface nodes, localPosition's x and y come from the rectangle.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    // The local position under a parent whose rectangle has that size and pivot, for a walk down the tree
    // that carries them rather than asking every ancestor again at each node.
    Vec3 LocalPositionIn(Vec2 parentSize, Vec2 parentPivot) const {
        if (!rect_) return localPosition_;
        const Vec2 p = rect_->PivotInParent(parentSize, parentPivot);
        return {p.x, p.y, localPosition_.z};
    }
    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Transform2D LocalToWorld() const;
    Transform2D WorldToLocal() const { return LocalToWorld().Inverse(); }

    // Interface rectangle; null for plain nodes.
    RectTransform* rect() { return rect_.get(); }
    const RectTransform* rect() const { return rect_.get(); }
    bool isInterface() const { return rect_ != nullptr; }
    Vec2 RectSize() const;   // the rectangle's size in its own units
    Rect LocalRect() const;  // the rectangle around the pivot, in local units
    // Corners of the rectangle in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec3 out[4]) const;
    // For something worked out from where this object is: compares the raw transforms and rectangles of
    // this object and its ancestors with those `kept` from the last call, keeps the present ones, and says
    // whether they were the same. The caller also watches the tree's order (the scene's hierarchyVersion).
    bool KeepChainState(std::vector<std::uint32_t>& kept) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destruction is deferred to the end of the frame; the object goes inactive at once.
    void Destroy();

  private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActive);
    void MarkDestroyed();
    void PurgeDestroyedComponents();
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;
    // The parent's world transform and this object's local position, in one walk down from the root.
    void WalkFromRoot(Transform2D& parentWorld, Vec3& local) const;

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool hasDestroyedComponents_ = false;
    Lifetime lifetime_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace tritile
