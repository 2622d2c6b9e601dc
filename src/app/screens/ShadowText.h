#pragma once
// A label's drop shadow: a darker copy below it that takes over the label's text and its shrinking to fit.
#include <cstdint>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

namespace tritile {

class Text;

class ShadowText : public Component {
  public:
    Ref<Text> source;  // the label this one shadows; the shadow is the Text on this object

  protected:
    void Update() override;

  private:
    // This object's Text, looked for again only once some object's components change.
    Text* shadow_ = nullptr;
    std::uint64_t shadowFound_ = ~0ull;
};

}  // namespace tritile
