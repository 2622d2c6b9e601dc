#include "game/ResourcesMoveEffect.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"

namespace tritile {

void ResourcesMoveEffect::SetImage(std::shared_ptr<const Sprite> picture) {
    if (Image* image = icon.get()) image->sprite = std::move(picture);
}

void ResourcesMoveEffect::Move(Vec3 target, float amount) {
    p0 = gameObject()->position();
    p2 = target;
    p1 = {target.x, kBend * p0.y, 0};
    value = amount;
    elapsedTime = 0;
    isUpdate = true;
}

void ResourcesMoveEffect::Update() {
    if (!isUpdate) return;
    elapsedTime += time().deltaTime() * speed;
    const float t = elapsedTime;
    const float u = 1 - t;
    GameObject& self = *gameObject();
    if (t < 1) {
        self.SetPosition(p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t));
        return;
    }
    // Arrived, however far the last frame overshot. The icon is idle again before anyone hears of it, so a
    // handler that asks the pool for an icon may get this one.
    self.SetPosition(p2);
    isUpdate = false;
    self.SetActive(false);
    if (UpdateResource.size() > 0) UpdateResource.Raise(value);
    if (finishAction) finishAction();
}

}  // namespace tritile
