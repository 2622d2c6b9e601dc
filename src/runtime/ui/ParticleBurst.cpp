/*
 * Simulates and draws a set of particles held in one list. Emit appends them at the centre with
 * random values, Update ages and moves them and drops the expired ones, and Draw derives colour
 * and size from the share of life used up and places them on the screen. Disabling the component
 * empties the list.
 */
#include "runtime/ui/ParticleBurst.h"

#include <cmath>

#include "runtime/core/Scene.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/render/Sprite.h"

namespace tritile {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;
}

void ParticleBurst::Emit(int count) {
    Random& random = this->random ? *this->random : scene().random();
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Half the spread lies on either side: direction 90 with spread 60 gives angles from 60 to
        // 120 degrees.
        const float angle = (direction + random.Range(-spread / 2, spread / 2)) * kRadiansPerDegree;
        const float speed = random.Range(minSpeed, maxSpeed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps Draw's age / lifetime from dividing by zero.
        p.lifetime = std::max(0.001f, random.Range(minLifetime, maxLifetime));
        p.size = random.Range(minSize, maxSize);
        p.rotation = random.Range(minRotation, maxRotation);
        p.spin = random.Range(minSpin, maxSpin);
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) {
    if (particles_.empty()) return;
    const Color base = DrawColor(opacity);
    if (base.a <= 0) return;
    const Vec2 centre = placement.rect.Center();
    const float ppu = placement.pixelsPerUnit;
    const float turn = placement.rotation * kRadiansPerDegree;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const bool picture = sprite && !sprite->empty();
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        Color c = Lerp(startColor, endColor, life) * base;
        if (fadeOut) c.a *= 1 - life;
        if (c.a <= 0) continue;
        // Canvas space is y up; the screen is y down and turned clockwise by the placement's rotation.
        const Vec2 offset{p.position.x * ppu, -p.position.y * ppu};
        // With a placement turned by 90 degrees, an offset of (10, 0) becomes (0, 10), which is
        // down on the screen.
        const Vec2 at = centre + Vec2{offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
        // A size of 20 with endSizeScale 0.5 is 15 canvas units at half its life.
        const float size = p.size * Lerp(1.f, endSizeScale, life) * ppu;
        const Rect r{at.x - size / 2, at.y - size / 2, size, size};
        // A particle's rotation is counter-clockwise and the placement's clockwise, hence the
        // subtraction. A plain square is given no angle.
        if (picture)
            target.DrawSprite(*sprite, r, c, placement.rotation - p.rotation);
        else
            target.FillRect(r, c);
    }
}

}  // namespace tritile
