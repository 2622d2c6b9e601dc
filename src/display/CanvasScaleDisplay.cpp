/*
 * Sets the scaler's match to width over height, capped at 1: 1080 by 2160 gives 0.5, a square or
 * wider screen gives 1.
 */
#include "display/CanvasScaleDisplay.h"

#include <algorithm>

#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasScaler.h"

namespace tritile {

void CanvasScaleDisplay::OnScreenChangedStart() {
    if (!canvasScale) canvasScale = gameObject()->GetComponent<CanvasScaler>();
    CanvasScaler* scaler = canvasScale.get();
    const Vec2 screen = scene().screenSize();
    if (scaler && screen.y > 0) scaler->matchWidthOrHeight = std::clamp(screen.x / screen.y, 0.f, 1.f);
}

}  // namespace tritile
