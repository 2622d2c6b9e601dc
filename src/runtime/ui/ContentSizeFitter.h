#pragma once
// Sizes its own object to what its content asks for (a list as long as its rows, a label as wide as its
// text), keeping the object's anchors and pivot.
#include "runtime/core/Component.h"

namespace tritile {

class ContentSizeFitter : public Component {
  public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(int axis);
};

}  // namespace tritile
