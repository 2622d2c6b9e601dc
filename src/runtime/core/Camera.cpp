/*
 * Maps between world units and window pixels with one scale for both axes, taken from the screen
 * height, and offers itself to the scene as main camera.
 */
#include "runtime/core/Camera.h"

#include "runtime/core/Scene.h"

namespace tritile {

void Camera::Awake() {
    // The first camera to awake keeps the role; a later one does not replace it.
    if (!scene().mainCamera()) scene().SetMainCamera(this);
}

void Camera::OnDestroy() {
    if (scene().mainCamera() == this) scene().SetMainCamera(nullptr);
}

float Camera::PixelsPerUnit() const {
    // A screen 1000 pixels high with orthographicSize 5 gives 1000 / 10 = 100 pixels per unit.
    return scene().screenSize().y / (2.f * orthographicSize);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = scene().screenSize();
    const Vec3 c = gameObject()->position();
    const float ppu = PixelsPerUnit();
    // Subtracting on y flips the axis, because world y grows upwards.
    return {screen.x / 2 + (world.x - c.x) * ppu, screen.y / 2 - (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 p) const {
    const Vec2 screen = scene().screenSize();
    const Vec3 c = gameObject()->position();
    const float ppu = PixelsPerUnit();
    return {c.x + (p.x - screen.x / 2) / ppu, c.y - (p.y - screen.y / 2) / ppu, 0};
}

Rect Camera::WorldView() const {
    const Vec2 screen = scene().screenSize();
    const float h = orthographicSize * 2, w = h * screen.x / screen.y;
    const Vec3 c = gameObject()->position();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace tritile
