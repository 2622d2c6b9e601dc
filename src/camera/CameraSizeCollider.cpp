/*
 * Keeps a trigger box just beyond one edge of the camera's view and ends the camera fit when a
 * board marker touches it. FollowView turns screen, canvas and world margins into one world
 * distance through EdgeInset, then moves the object and resizes its box. OnTriggerEnter2D acts
 * while the linked CameraAdjust has isUpdate set, and clears it once a marker has finished the
 * fit.
 */
#include "camera/CameraSizeCollider.h"

#include <algorithm>

#include "camera/CameraAdjust.h"
#include "runtime/core/Camera.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/core/Scene.h"

namespace tritile {

BoxCollider2D* CameraSizeCollider::Box() {
    auto* box = gameObject()->GetComponent<BoxCollider2D>();
    if (!box) {
        box = gameObject()->AddComponent<BoxCollider2D>();
        box->SetTrigger(true);
    }
    return box;
}

float CameraSizeCollider::EdgeInset(const Rect& safe, Vec2 screen, float canvasScale,
                                    float pixelsPerUnit) const {
    float border = 0;  // pixels between the screen's edge and the safe area's
    // Screen y grows downwards here, so the top border is safe.y, while world y in FollowView
    // grows upwards.
    switch (edge) {
        case Edge::Top:
            border = safe.y;
            break;
        case Edge::Bottom:
            border = screen.y - safe.yMax();
            break;
        case Edge::Left:
            border = safe.x;
            break;
        case Edge::Right:
            border = screen.x - safe.xMax();
            break;
    }
    // With border 100, inset 50, canvasScale 2, pixelsPerUnit 100 and insetWorld 0.5 this is (100
    // + 100) / 100 + 0.5 = 2.5 world units.
    return (border + inset * canvasScale) / pixelsPerUnit + insetWorld;
}

void CameraSizeCollider::FollowView(const Rect& safe, Vec2 screen, float canvasScale) {
    const CameraAdjust* adjust = cameraAdjust.get();
    const Camera* camera = adjust ? adjust->camera.get() : nullptr;
    if (!camera) return;
    const Rect view = camera->WorldView();
    const float in = EdgeInset(safe, screen, canvasScale, camera->PixelsPerUnit());
    // Deep enough to hold any marker beyond the edge, however far the board reaches past the view.
    const float depth = 4 * std::max(view.w, view.h);
    Vec2 centre, size;
    // The near side lies on the inset edge: with view.yMax 10, in 2 and depth 80 the top box is
    // centred at 48 and spans 8 to 88. The extra depth at both ends covers the corners.
    switch (edge) {
        case Edge::Top:
            centre = {view.Center().x, view.yMax() - in + depth / 2}, size = {view.w + 2 * depth, depth};
            break;
        case Edge::Bottom:
            centre = {view.Center().x, view.y + in - depth / 2}, size = {view.w + 2 * depth, depth};
            break;
        case Edge::Left:
            centre = {view.x + in - depth / 2, view.Center().y}, size = {depth, view.h + 2 * depth};
            break;
        case Edge::Right:
            centre = {view.xMax() - in + depth / 2, view.Center().y}, size = {depth, view.h + 2 * depth};
            break;
    }
    gameObject()->SetPosition({centre.x, centre.y, 0});
    Box()->size = size;
}

void CameraSizeCollider::OnTriggerEnter2D(Collider2D& other) {
    CameraAdjust* adjust = cameraAdjust.get();
    if (!adjust || !adjust->isUpdate) return;
    const std::string& tag = other.gameObject()->tag;
    // Tiles pass through the sensors all the time; only the markers are worth a line.
    if (tag.empty()) return;
    log().Info("[CameraSizeCollider] " + other.gameObject()->name);
    if (tag == "Bound") {
        log().Info("Finish Update Camera Board");
        adjust->FinishFitCameraSize();
        // Later contacts, from this sensor or another sharing the same CameraAdjust, do nothing
        // until isUpdate is set again.
        adjust->isUpdate = false;
    } else if (checkBoundPlaceTile && tag == "Bound_Place_Tile") {
        log().Info("Finish Update Camera Bound_Place_Tile");
        adjust->FinishFitCameraSize();
        adjust->isUpdate = false;
    }
}

}  // namespace tritile
