#pragma once
// Components carry all behaviour; their object owns them.
//
// Life cycle, in this order:
//   Awake      once, when the component first finds its object active in the hierarchy (at once when added to
//   an
//              active object, else at the object's first activation)
//   OnEnable   after Awake, and each time the component or its object becomes active and enabled again
//   Start      once, at the beginning of the first frame step after it was first enabled, before FixedUpdate
//   FixedUpdate every fixed physics step (0.02 s of game time), before Update
//   Update     every frame step
//   OnDisable  when the component or its object stops being active and enabled, and before OnDestroy
//   OnDestroy  when the component or its object is destroyed (only if it had awoken)
// Within one stage, components run in the order in which they were (last) enabled. A component enabled during
// a frame gets its Start and first Update in the next one. Timed sequences run after every Update of the
// frame.
#include <cstdint>
#include <list>

#include "runtime/core/GameTime.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Routine.h"

namespace tritile {

class GameObject;
class Scene;
class Collider2D;
class Logger;

using RoutineId = std::uint64_t;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject* gameObject() const { return owner_; }
    Scene& scene() const;
    const GameTime& time() const;
    const Logger& log() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Removes the component: OnDisable and OnDestroy now, the memory at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Timed sequences owned by this component. A sequence started while the object is inactive is dropped.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int RoutineCount() const;
    WaitFor Wait(float seconds) const { return WaitFor{&time(), ToTicks(seconds)}; }
    WaitFor NextFrame() const { return WaitFor{&time(), 0}; }

    Lifetime& lifetime() { return lifetime_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Most components have neither: the first call says so, and the scene calls them no more.
    virtual void FixedUpdate() { fixedUpdates_ = false; }
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // An idle component keeps its place among those updated but is not called: for one whose Update would
    // find nothing to do until it is told otherwise (a tile at rest, a player with no clip), of which a board
    // holds hundreds.
    void SetIdle(bool idle);

  public:
    // Trigger contacts of this object's colliders, reported after each fixed step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

  private:
    friend class GameObject;
    friend class Scene;

    struct RoutineSlot {
        RoutineId id;
        Routine routine;
        bool cancelled = false;
    };

    void StepRoutines();
    void RefreshLive();  // brings the live state in line with enabled and the object's activity

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool destroyed_ = false;
    bool steppingRoutines_ = false;
    bool inRoutineList_ = false;
    bool updates_ = true, fixedUpdates_ = true;
    bool idle_ = false;
    int liveIndex_ = -1, fixedIndex_ = -1;  // places in the scene's lists of those updated
    std::list<RoutineSlot> routines_;
    RoutineId nextRoutineId_ = 1;
    Lifetime lifetime_;
};

}  // namespace tritile

// GetComponent needs the whole GameObject; every user of a component gets both.
#include "runtime/core/GameObject.h"  // IWYU pragma: export
