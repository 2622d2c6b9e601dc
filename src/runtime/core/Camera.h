#pragma once
// Orthographic camera: its object's position is the centre of the view, orthographicSize is half the view's
// height in world units. Screen points are pixels from the window's top-left corner, y down; world y is up.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

namespace tritile {

class Camera : public Component {
  public:
    float orthographicSize = 5.f;
    Color backgroundColor = Color::Hex(0x1d2a3a);

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    float PixelsPerUnit() const;  // screen pixels per world unit
    Rect WorldView() const;       // the world rectangle the camera sees

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tritile
