#pragma once
// A burst of short-lived particles from the centre of its rectangle (stars when a match is made, confetti on
// a win). Each particle gets a random direction within `spread` degrees of `direction`, a speed, a lifetime,
// a size and a spin from the given ranges, falls with `gravity`, turns from startColor to endColor over its
// life and fades out. Positions are canvas units in the object's own space, so a burst moves with its
// object. Draws `sprite`, or plain squares without one. Randomness comes from the scene's Random.
#include <memory>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/ui/Graphic.h"

namespace tritile {

class Sprite;

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 10;
    float rotation = 0, spin = 0;  // degrees and degrees a second, counter-clockwise
};

class ParticleBurst : public Graphic {
  public:
    ParticleBurst() { raycastTarget = false; }

    std::shared_ptr<const Sprite> sprite;
    float direction = 90;  // degrees counter-clockwise from the right: up
    float spread = 360;
    float minSpeed = 200, maxSpeed = 600;
    float minLifetime = 0.5f, maxLifetime = 1.f;
    float minSize = 12, maxSize = 28;
    float endSizeScale = 1;  // the size at the end of life, as a fraction of the start
    float minRotation = 0, maxRotation = 360;
    float minSpin = -180, maxSpin = 180;
    Color startColor = Color::White();
    Color endColor = Color::White();  // both times the graphic's colour
    bool fadeOut = true;
    Vec2 gravity{0, -900};
    // Where the particles' randomness comes from; null: the scene's. A burst during play takes its own, so
    // that sparks never change the next deal.
    Random* random = nullptr;

    void Emit(int count);
    void Clear() { particles_.clear(); }
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) override;
    bool DrawsOutsideRect() const override { return true; }

  protected:
    void Update() override;
    void OnDisable() override { Clear(); }

  private:
    std::vector<Particle> particles_;
};

}  // namespace tritile
