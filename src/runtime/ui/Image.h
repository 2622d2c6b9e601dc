#pragma once
// A sprite (or, without one, a plain rectangle of its colour) stretched over its rectangle. A filled image
// shows only part of it: a progress bar, a radial timer.
#include <memory>

#include "runtime/render/DrawTarget.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutSource.h"

namespace tritile {

class Sprite;

enum class ImageType { Simple, Filled };

class Image : public Graphic, public LayoutSource {
  public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;         // 0 to 1, for filled images
    bool fillFromEnd = false;     // from the right, the top, or counter-clockwise
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching it

    void Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) override;
    // The sprite's native size.
    float LayoutPreferredSize(int axis) override;

  private:
    Rect FittedRect(const Rect& rect) const;
};

}  // namespace tritile
