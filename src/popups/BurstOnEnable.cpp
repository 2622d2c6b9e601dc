/*
 * Emits count particles at each enable, if the object has a burst.
 */
#include "popups/BurstOnEnable.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/ParticleBurst.h"

namespace tritile {

void BurstOnEnable::OnEnable() {
    if (auto* burst = GetComponent<ParticleBurst>()) burst->Emit(count);
}

}  // namespace tritile
