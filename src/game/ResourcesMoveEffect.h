#pragma once
// A flying icon: gold on its way to the gold display, a booster to its button. It travels a curved path in a
// fixed time and, on arrival, hides itself (back to its pool), reports the amount it carries and runs its
// finish action. The receiver shows the amount then, so a display grows as the icons land.
#include <functional>
#include <memory>

#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/platform/EventList.h"
#include "ui/MonoHandler.h"

namespace tritile {

class Image;
class Sprite;

class ResourcesMoveEffect : public MonoHandler {
  public:
    // The control point stands in the target's column at the start's height times this, so a flight between
    // two points at the same height still bows.
    static constexpr float kBend = 1.03f;

    Ref<Image> icon;  // configured
    float speed = 1;  // path progress per second: a flight lasts 1 / speed seconds
    float elapsedTime = 0;
    bool isUpdate = false;
    Vec3 p0, p1, p2;  // start, control and end points, world
    float value = 0;  // what arrives
    // Subscriptions stay between flights; a caller that reuses an icon takes its old one off first.
    EventList<float> UpdateResource;
    std::function<void()> finishAction;  // may be empty

    void SetImage(std::shared_ptr<const Sprite> picture);
    void SetFinishAction(std::function<void()> action) { finishAction = std::move(action); }
    // From where the icon stands now to the world point `target`, carrying `amount`.
    void Move(Vec3 target, float amount);

  protected:
    void Update() override;
};

}  // namespace tritile
