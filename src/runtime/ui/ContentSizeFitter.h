#pragma once
// Sizes its own object to what its content asks for (a list as long as its rows, a label as wide as its
// text), keeping the object's anchors and pivot.
#include "runtime/core/Component.h"
#include "runtime/core/Scene.h"

namespace tritile {

class ContentSizeFitter : public Component {
  public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(int axis);

  protected:
    // Listed by the scene while live, for the layout pass.
    void OnEnable() override { scene().Enlist(this); }
    void OnDisable() override { scene().Unlist(this); }
};

}  // namespace tritile
