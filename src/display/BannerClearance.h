#pragma once
// Lifts the bottom edge of a screen's rectangle (stretched over its layer) above the advert banner. The
// banner keeps its height in its own overlay's units whatever the screen's shape, while this canvas follows
// the width in portrait and the height in landscape, so the clearance in this canvas's units is worked out
// again on every screen change: a landscape phone needs nearly twice what a portrait one does.
#include "display/ScreenChangeHandler.h"
#include "runtime/core/Math.h"

namespace tritile {

class BannerClearance : public ScreenChangeHandler {
  public:
    float bannerHeight = 150;  // in the units of the advert overlay: the design size, matched halfway
    float bannerMatch = 0.5f;
    Vec2 referenceResolution{1080, 1920};
    float margin = 0;  // canvas units kept clear above the banner

    void OnScreenChangedStart() override;
    // The clearance last applied, in this canvas's units.
    float clearance() const { return clearance_; }

  private:
    float clearance_ = 0;
};

}  // namespace tritile
