#pragma once
// A UTF-8 label inside its rectangle. The font size is in canvas units, so a label keeps its proportion to
// the interface on every screen; it is turned into pixels when drawn. Layouts measure the text through the
// DrawTarget the scene provides as a service (none: the text asks for no space).
#include <string>

#include "runtime/render/DrawTarget.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutSource.h"

namespace tritile {

class Text : public Graphic, public LayoutSource {
  public:
    std::string text;
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Regular;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;      // break lines at the rectangle's width
    bool bestFit = false;  // shrink until the text fits the rectangle
    float lineSpacing = 1;

    // The style at a size in pixels.
    TextStyle StyleAt(float pixelSize) const;

    void Draw(DrawTarget& target, const ScreenPlacement& placement, float opacity) override;
    // The whole text on one line across, and its height when wrapped at the current width.
    float LayoutPreferredSize(int axis) override;

  private:
    struct Measured {
        std::string text;
        TextStyle style;
        float maxWidth = -1;
        Vec2 size;
    };
    Vec2 Measure(Measured& cache, float maxWidth);
    Measured across_, wrapped_;  // one answer for each question the layout asks every frame
};

}  // namespace tritile
