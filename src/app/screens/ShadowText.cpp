#include "app/screens/ShadowText.h"

#include "runtime/ui/Text.h"

namespace tritile {

void ShadowText::Update() {
    const Text* from = source.get();
    Text* shadow = GetComponent<Text>();
    if (!from || !shadow) return;
    if (shadow->text != from->text) shadow->text = from->text;
    // A label that shrinks to fit is often set so after the shadow was made; a shadow that did not shrink
    // with it shows round the label's edges.
    shadow->bestFit = from->bestFit;
}

}  // namespace tritile
