#pragma once
// A sensor on one edge of the board's part of the view. Its box covers everything beyond that edge, so a
// marker that the shrinking view brings to the edge enters it; the contact ends the camera's zoom.
//
// The edge lies `inset` canvas units inside the safe area's edge plus `insetWorld` world units, which keeps
// room for the header, the tray and the boosters, whose sizes are set in canvas units (the tray's in world
// units). A sensor belongs to the portrait or the landscape arrangement of the board screen, or to both.
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class CameraAdjust;
class BoxCollider2D;

class CameraSizeCollider : public MonoHandler {
  public:
    enum class Edge { Top, Bottom, Left, Right };
    enum class Shape { Any, Portrait, Landscape };

    Ref<CameraAdjust> cameraAdjust;
    bool checkBoundPlaceTile = false;  // the tray's ends stop this sensor too
    Edge edge = Edge::Top;
    Shape shape = Shape::Any;
    float inset = 0;       // canvas units inside the safe area's edge
    float insetWorld = 0;  // and world units (negative: outwards)

    bool FitsShape(bool landscape) const {
        return shape == Shape::Any || (shape == Shape::Landscape) == landscape;
    }
    // The edge's distance inside the screen's border, in world units, at `pixelsPerUnit`.
    float EdgeInset(const Rect& safe, Vec2 screen, float canvasScale, float pixelsPerUnit) const;
    // Puts the sensor's box beyond its edge of the camera's present view.
    void FollowView(const Rect& safe, Vec2 screen, float canvasScale);

    void OnTriggerEnter2D(Collider2D& other) override;

  private:
    BoxCollider2D* Box();
};

}  // namespace tritile
