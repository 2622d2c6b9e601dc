/*
 * Turns the screen's unsafe edges into offsets of a stretched rectangle in two stages. A screen
 * change reads the insets in pixels and picks the values of the screen's class; Update then
 * divides the insets by the canvas scale and writes the offsets every frame. The stages share the
 * stored insets, class and banner height, so a reading must come before an update has anything to
 * apply.
 */
#include "display/AdjustRectTransformForSafeArea.h"

#include <cmath>
#include <string>

#include "display/RatioResolution.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"

namespace tritile {

void AdjustRectTransformForSafeArea::Start() {
    ScreenChangeHandler::Start();
    // Places the rectangle now instead of leaving it at its authored offsets until the next frame.
    Update();
}

void AdjustRectTransformForSafeArea::OnScreenChangedStart() {
    const Vec2 screen = scene().screenSize();
    const Rect safe = scene().safeArea();
    const float r = RatioResolution::GetResolution(screen);
    resolution = r;
    // Each edge keeps its own inset: a notch at the top must not push the bottom up by as much.
    top_ = safe.y, left_ = safe.x;
    // y runs down from the top, so the bottom inset is what lies below yMax: 2400 - 2340 leaves 60
    // pixels.
    bottom_ = screen.y - safe.yMax(), right_ = screen.x - safe.xMax();
    float scale = 1;
    if (r <= ratioTablet) {
        class_ = adjustTablet, banner_ = bannerHeightTable;
    } else if (r > 2) {
        class_ = adjustLarge2, banner_ = bannerHeightLarge2;
    } else if (std::floor(r) == 2) {
        // Ratios above 2 are already taken, so only exactly 2 gets here.
        class_ = adjustEqual2, banner_ = bannerHeightLarge2;
    } else {
        class_ = adjustNormal, banner_ = bannerHeightMobile;
        scale = r;  // a normal phone's extras grow with its length
    }
    if (!adjustForBannerAd) banner_ = 0;
    const float f = ScaleFactor();
    // The class's extras are canvas units; the insets are pixels until applied.
    left_ += class_.addWidth * scale * f / 2, right_ += class_.addWidth * scale * f / 2;
    // Each edge takes half: addHeight 40 at ratio 1.8 and factor 2 adds 72 pixels to the top and
    // to the bottom.
    top_ += class_.addHeight * scale * f / 2, bottom_ += class_.addHeight * scale * f / 2;
    widthScreenSafe = left_ + right_, heightScreenSafe = top_ + bottom_;
    auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    log().Info("Width : " + whole(screen.x) + " - Height: " + whole(screen.y));
    log().Info("Safe Area Width : " + whole(safe.w) + " - Height: " + whole(safe.h));
    log().Info("Width Screen Safe : " + whole(widthScreenSafe) +
               ",Height Screen Safe : " + whole(heightScreenSafe) + "   ");
}

float AdjustRectTransformForSafeArea::ScaleFactor() const {
    const Scene& s = scene();
    // The versions decide, not the pointer, so a search that found no scaler is not repeated each
    // frame either.
    if (scalerHierarchy_ != s.hierarchyVersion() || scalerComponents_ != s.componentVersion()) {
        scalerHierarchy_ = s.hierarchyVersion(), scalerComponents_ = s.componentVersion();
        scaler_ = gameObject()->GetComponentInParent<CanvasScaler>();
    }
    if (!scaler_) return 1.f;
    const float f = scaler_->ScaleFactor(s.screenSize());
    // Update divides by this result, so it must stay above zero.
    return f > 0 ? f : 1.f;
}

void AdjustRectTransformForSafeArea::Update() {
    RectTransform* rect = gameObject()->rect();
    if (ratio <= 0 || !rect) return;
    const float f = ScaleFactor();
    rect->SetOffsetMin({left_ / f + originLeft + class_.offsetLeft,
                        bottom_ / f + banner_ + originBottom + class_.offsetBottom});
    // offsetMax is measured from the upper right corner, so moving those edges inwards takes
    // negative values.
    rect->SetOffsetMax(
        {-(right_ / f + originRight + class_.offsetRight), -(top_ / f + originTop + class_.offsetTop)});
}

}  // namespace tritile
