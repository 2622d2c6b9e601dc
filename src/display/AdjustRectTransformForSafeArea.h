#pragma once
// Keeps an interface rectangle (stretched over its canvas) clear of the screen's unsafe edges: the notch,
// rounded corners and, when asked, the banner ad. The insets are read at start and on every screen change;
// every class of screen shape may add its own offsets on top.
#include <cstdint>

#include "display/ScreenChangeHandler.h"
#include "runtime/core/Ref.h"

namespace tritile {

class CanvasScaler;

class AdjustRectTransformForSafeArea : public ScreenChangeHandler {
  public:
    // Offsets (canvas units) a class of screen adds: widths and heights grow the insets, the rest move the
    // rectangle's edges inwards.
    struct ClassAdjust {
        float addWidth = 0, addHeight = 0;
        float offsetTop = 0, offsetBottom = 0, offsetLeft = 0, offsetRight = 0;
    };

    float bannerHeightMobile = 100, bannerHeightLarge2 = 100, bannerHeightTable = 100;
    float ratio = 2;        // the rectangle follows the insets while this is above 0
    float resolution = -1;  // the screen ratio last applied
    float ratioTablet = 1.5f;
    bool adjustForBannerAd = false;  // keep the banner's strip clear too
    // Edge offsets the rectangle always keeps (canvas units).
    float originTop = 0, originBottom = 0, originLeft = 0, originRight = 0;
    ClassAdjust adjustNormal, adjustLarge2, adjustEqual2, adjustTablet;

    void OnScreenChangedStart() override;
    // Insets of the last reading, in pixels: x the horizontal edges' sum, y the vertical ones'.
    float widthScreenSafe = 0, heightScreenSafe = 0;

  protected:
    void Start() override;
    void Update() override;

  private:
    float ScaleFactor() const;

    float top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;  // pixels, class extras included
    ClassAdjust class_{};
    // The nearest scaler at or above this object, found again only once the tree or its components change:
    // the search asked every ancestor for its components each frame.
    mutable const CanvasScaler* scaler_ = nullptr;
    mutable std::uint64_t scalerHierarchy_ = ~0ull, scalerComponents_ = ~0ull;
    float banner_ = 0;
};

}  // namespace tritile
