#pragma once
// The scene owns every object, the clock, the input state, the tween runner, the physics world, the random
// source, the logger, the single-instance registry and the platform services. Tests build a fresh scene each.
//
// One frame step (Step), in order:
//   1. the clock advances by the frame step (clamped to 0.1 s)
//   2. Start of components enabled since the last step
//   3. frame systems' early stage (the interface's pointer dispatch)
//   4. zero or more fixed steps of 0.02 s: FixedUpdate, then trigger contacts
//   5. Update
//   6. timed sequences
//   7. tweens
//   8. frame systems' late stage (interface layout)
//   9. destroyed objects and components are freed
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/core/Camera.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/GameTime.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Random.h"
#include "runtime/core/Tweener.h"

namespace tritile {

// A piece of the runtime that takes part in every frame without being a component.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void EarlyUpdate() {}
    virtual void LateUpdate() {}
};

class Scene {
  public:
    explicit Scene(std::uint64_t seed = 0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindObject(std::string_view name) const;  // depth-first, by name, active or not
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (const auto& root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Frame stepping. Tests call Step(1 / 60.f) to advance exactly one frame.
    void Step(float seconds) { StepTicks(ToTicks(seconds)); }
    void StepTicks(Ticks step);
    // Runs frames of `seconds` each until `total` game time has passed.
    void Advance(float total, float frame = 1 / 60.f);
    const GameTime& time() const { return time_; }

    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Tweener& tweener() { return tweener_; }
    Physics2D& physics() { return physics_; }
    Random& random() { return random_; }
    Logger& log() { return logger_; }
    const Logger& log() const { return logger_; }

    Camera* mainCamera() const { return mainCamera_.get(); }
    void SetMainCamera(Camera* camera) { mainCamera_ = camera; }

    // The drawable area in pixels and its safe part (without notches and rounded corners).
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    Rect safeArea() const { return safeArea_.w > 0 ? safeArea_ : Rect{0, 0, screenSize_.x, screenSize_.y}; }
    void SetSafeArea(Rect area) { safeArea_ = area; }

    // Platform services, provided by whoever builds the scene; the scene does not own them.
    template <class S>
    void Provide(S* service) {
        services_[std::type_index(typeid(S))] = service;
        ++serviceVersion_;
    }
    // Moves whenever a service is provided: for one who keeps what it found.
    std::uint64_t serviceVersion() const { return serviceVersion_; }
    template <class S>
    S* Service() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // The single-instance registry.
    Component* Registered(std::type_index type) const;
    void Register(std::type_index type, Component* component) {
        singletons_[type] = component;
        ++registryVersion_;
    }
    // The instance registered under T, as a T; null when there is none, it is destroyed or it is no T. The
    // managers are asked for many times a frame, so the lookup and the cast are remembered until the
    // registry next changes.
    template <class T>
    T* RegisteredAs() const {
        KnownCast& known = Known(typeid(T));
        Component* c = known.slot ? known.slot->get() : nullptr;
        if (!c || c->IsDestroyed()) return nullptr;
        if (c != known.castFrom) known.castFrom = c, known.cast = dynamic_cast<T*>(c);
        return static_cast<T*>(known.cast);
    }

    // Live components of the kinds that list themselves (in OnEnable, out again in OnDisable), in the order
    // they went live: what a lookup would otherwise find by walking the whole tree.
    template <class T>
    void Enlist(T* component) {
        listed_[std::type_index(typeid(T))].push_back(component);
        ++listVersion_;
    }
    template <class T>
    void Unlist(T* component) {
        std::erase(listed_[std::type_index(typeid(T))], static_cast<Component*>(component));
        ++listVersion_;
    }
    template <class T>
    std::vector<T*> Listed() const {
        std::vector<T*> out;
        if (auto it = listed_.find(std::type_index(typeid(T))); it != listed_.end())
            for (Component* c : it->second) out.push_back(static_cast<T*>(c));
        return out;
    }
    // Counters that move whenever a list changes, or the order of the tree does (an object moved to another
    // parent or among its siblings): a cache built from either knows when to rebuild.
    std::uint64_t listVersion() const { return listVersion_; }
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Moves whenever a component is added to an object or destroyed: for a cache of who holds what.
    std::uint64_t componentVersion() const { return componentVersion_; }
    // Whether a live component of kind T passes `test`, without copying the list.
    template <class T, class F>
    bool AnyListed(F&& test) const {
        if (auto it = listed_.find(std::type_index(typeid(T))); it != listed_.end())
            for (Component* c : it->second)
                if (test(static_cast<T*>(c))) return true;
        return false;
    }

    void AddSystem(FrameSystem* system) { systems_.push_back(system); }
    void RemoveSystem(FrameSystem* system);

  private:
    friend class GameObject;
    friend class Component;

    struct KnownCast {
        const std::type_info* type = nullptr;
        std::uint64_t version = 0;
        const Ref<Component>* slot = nullptr;  // the map's entry, which stays where it is
        Component* castFrom = nullptr;         // compared, never followed
        void* cast = nullptr;
    };
    KnownCast& Known(const std::type_info& type) const;

    void MakeLive(Component* c);
    void MakeDead(Component* c);
    void MarkIdle(const Component* c);
    void AddRoutineOwner(Component* c);
    void QueueStart(Component* c) { pendingStart_.push_back(c); }
    void QueueDestroy() { destroyPending_ = true; }
    void FreeDestroyed();
    void CompactLive();

    GameTime time_;
    Input input_;
    Tweener tweener_{time_};
    Physics2D physics_;
    Random random_;
    Logger logger_;
    Ref<Camera> mainCamera_;
    Vec2 screenSize_{1080, 1920};
    Rect safeArea_{};

    std::vector<std::unique_ptr<GameObject>> roots_;
    // Live components that may have an Update, and those that may have a FixedUpdate (one found to have
    // none leaves that list), in the order they went live; holes (null) are closed at the end of the frame.
    std::vector<Component*> live_, fixedLive_;
    // Beside live_: which of them are idle, read without following each pointer.
    std::vector<char> liveIdle_;
    bool liveHoles_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Component*> routineOwners_;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
    std::unordered_map<std::type_index, void*> services_;
    std::uint64_t serviceVersion_ = 1;
    std::unordered_map<std::type_index, Ref<Component>> singletons_;
    std::uint64_t registryVersion_ = 1;
    mutable std::vector<KnownCast> known_;
    std::vector<FrameSystem*> systems_;
    std::unordered_map<std::type_index, std::vector<Component*>> listed_;
    std::uint64_t listVersion_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t componentVersion_ = 0;
};

}  // namespace tritile
