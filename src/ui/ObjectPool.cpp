/*
 * Hands out objects made from a template and takes them back for reuse. Each object carries a
 * PoolObject whose isInPool flag alone says whether it waits, so taking and returning flip that
 * flag and change the parent, while poolObjects only grows. Make adds an object to the list,
 * SetWaiting shows or hides it, and GetObject and ReturnObjectToPool combine these with the move.
 */
#include "ui/ObjectPool.h"

#include <utility>

#include "runtime/core/GameObject.h"

namespace tritile {

ObjectPool::ObjectPool(Template objectTemplate_, int initialSize, GameObject& parent_,
                       PoolBehaviour behaviour)
    : objectTemplate(std::move(objectTemplate_)), parent(&parent_), poolBehaviour(behaviour) {
    for (int i = 0; i < initialSize; ++i)
        if (PoolObject* made = Make()) SetWaiting(*made, true);
}

// Objects may outlive the pool, so their back pointers are cleared rather than left dangling.
ObjectPool::~ObjectPool() {
    for (const Ref<PoolObject>& ref : poolObjects)
        if (PoolObject* object = ref.get()) object->pool = nullptr;
}

PoolObject* ObjectPool::Make() {
    GameObject* home = parent.get();
    if (!objectTemplate || !home) return nullptr;
    GameObject* object = objectTemplate(*home);
    if (!object) return nullptr;
    auto* pooled = object->GetComponent<PoolObject>();
    if (!pooled) pooled = object->AddComponent<PoolObject>();
    pooled->pool = this;
    if (poolBehaviour == PoolBehaviour::CanvasGroup) {
        CanvasGroup* group = object->GetComponent<CanvasGroup>();
        pooled->canvasGroup = group ? group : object->AddComponent<CanvasGroup>();
    }
    poolObjects.emplace_back(pooled);
    return pooled;
}

void ObjectPool::SetWaiting(PoolObject& object, bool waiting) {
    object.isInPool = waiting;
    GameObject& o = *object.gameObject();
    if (poolBehaviour == PoolBehaviour::CanvasGroup) {
        if (CanvasGroup* group = object.canvasGroup.get()) {
            group->alpha = waiting ? 0.f : 1.f;
            group->blocksRaycasts = group->interactable = !waiting;
        }
        // Kept active even while waiting, so its components go on running; only the group hides it
        // and stops its input.
        o.SetActive(true);
    } else {
        o.SetActive(!waiting);
    }
}

GameObject* ObjectPool::GetObject(GameObject& newParent, bool* created) {
    PoolObject* taken = nullptr;
    for (const Ref<PoolObject>& ref : poolObjects)
        if (PoolObject* object = ref.get(); object && object->isInPool) {
            taken = object;
            break;
        }
    // Settled before Make runs, so it reads true even when the template then yields nothing and
    // null is returned.
    if (created) *created = taken == nullptr;
    if (!taken) taken = Make();
    if (!taken) return nullptr;
    taken->gameObject()->SetParent(&newParent, false);
    SetWaiting(*taken, false);
    return taken->gameObject();
}

void ObjectPool::ReturnObjectToPool(GameObject& object) {
    PoolObject* pooled = object.GetComponent<PoolObject>();
    // A second return of the same object ends here, as does the return of another pool's object.
    if (!pooled || pooled->pool != this || pooled->isInPool) return;
    SetWaiting(*pooled, true);
    if (GameObject* home = parent.get()) object.SetParent(home, false);
}

int ObjectPool::WaitingCount() const {
    int waiting = 0;
    for (const Ref<PoolObject>& ref : poolObjects)
        if (const PoolObject* object = ref.get(); object && object->isInPool) ++waiting;
    return waiting;
}

}  // namespace tritile
