#include "app/screens/ShadowText.h"

#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"

namespace tritile {

void ShadowText::Update() {
    const Text* from = source.get();
    if (shadowFound_ != scene().componentVersion()) {
        shadowFound_ = scene().componentVersion();
        shadow_ = GetComponent<Text>();
    }
    Text* shadow = shadow_;
    if (!from || !shadow) return;
    if (shadow->text != from->text) shadow->text = from->text;
    // A label that shrinks to fit is often set so after the shadow was made; a shadow that did not shrink
    // with it shows round the label's edges.
    shadow->bestFit = from->bestFit;
}

}  // namespace tritile
