/*
 * Converts the banner's height to pixels by the overlay's scale, then to this canvas's units by
 * its own, and moves only the bottom edge.
 */
#include "display/BannerClearance.h"

#include <cmath>

#include "runtime/core/Scene.h"
#include "runtime/ui/CanvasScaler.h"

namespace tritile {

void BannerClearance::OnScreenChangedStart() {
    RectTransform* rect = gameObject()->rect();
    if (!rect) return;
    const Vec2 screen = scene().screenSize();
    float overlay = 1;  // the overlay's pixels per unit, as its scaler works them out
    // Averages the two ratios as logarithms: 1920 by 1080 gives 1.78 and 0.5625, which balance to
    // 1. With an own scale of 0.5625, 150 units become about 267.
    if (screen.x > 0 && screen.y > 0)
        overlay = std::exp(Lerp(std::log(screen.x / referenceResolution.x),
                                std::log(screen.y / referenceResolution.y), bannerMatch));
    float own = 1;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (const auto* scaler = o->GetComponent<CanvasScaler>()) {
            own = scaler->ScaleFactor(screen);
            break;
        }
    clearance_ = own > 0 ? bannerHeight * overlay / own + margin : 0;
    rect->SetOffsetMin({rect->offsetMin().x, clearance_});
}

}  // namespace tritile
