#pragma once
// Objects made from one template and reused: taken out while in use, given back when done, and made anew only
// when none waits. Waiting objects sit under the pool's parent, deactivated (PoolBehaviour::GameObject) or,
// for objects whose components must keep running, active but invisible and passive through their opacity
// group (PoolBehaviour::CanvasGroup).
#include <functional>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/CanvasGroup.h"

namespace tritile {

class GameObject;
class ObjectPool;

enum class PoolBehaviour : int { GameObject = 0, CanvasGroup = 1 };

// Carried by every object a pool made.
class PoolObject : public Component {
  public:
    bool isInPool = false;
    ObjectPool* pool = nullptr;  // the pool that made it; a pool outlives what it made or forgets it
    Ref<CanvasGroup> canvasGroup;
};

class ObjectPool {
  public:
    // Makes one new object under `parent`.
    using Template = std::function<GameObject*(GameObject& parent)>;

    Template objectTemplate;
    std::vector<Ref<PoolObject>> poolObjects;  // every object it made
    Ref<GameObject> parent;                    // where waiting objects sit
    PoolBehaviour poolBehaviour = PoolBehaviour::GameObject;

    // Makes `initialSize` objects at once, waiting under `parent`.
    ObjectPool(Template objectTemplate, int initialSize, GameObject& parent, PoolBehaviour behaviour);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    // A waiting object, or a new one, moved under `newParent` and shown; `created` tells which it was.
    // Null when the template makes nothing.
    GameObject* GetObject(GameObject& newParent, bool* created = nullptr);
    // Back under the pool's parent, waiting. An object this pool did not make is left alone.
    void ReturnObjectToPool(GameObject& object);

    int CreatedCount() const { return static_cast<int>(poolObjects.size()); }
    int WaitingCount() const;

  private:
    PoolObject* Make();
    void SetWaiting(PoolObject& object, bool waiting);
};

}  // namespace tritile
