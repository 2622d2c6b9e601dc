/*
 * Ends an effect in one of two ways: a routine destroys it, or a count of fixed steps hides it.
 */
#include "game/DestroyByTime.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/GameTime.h"

namespace tritile {

void DestroyByTime::Start() {
    if (!hideObject) StartRoutine(RemoveLater());
}

Routine DestroyByTime::RemoveLater() {
    co_await Wait(destroyTime);
    gameObject()->Destroy();
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) return;
    elapsedTime += GameTime::fixedDeltaTime();
    if (elapsedTime < destroyTime) return;
    // Reset before hiding, so the next showing counts from zero.
    elapsedTime = 0;
    gameObject()->SetActive(false);
}

}  // namespace tritile
