#pragma once
// A label's drop shadow: a darker copy below it that takes over the label's text and its shrinking to fit.
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

namespace tritile {

class Text;

class ShadowText : public Component {
  public:
    Ref<Text> source;  // the label this one shadows; the shadow is the Text on this object

  protected:
    void Update() override;
};

}  // namespace tritile
