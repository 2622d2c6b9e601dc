#include "app/screens/ShadowText.h"

#include "runtime/ui/Text.h"

namespace tritile {

void ShadowText::Update() {
    const Text* from = source.get();
    Text* shadow = GetComponent<Text>();
    if (from && shadow && shadow->text != from->text) shadow->text = from->text;
}

}  // namespace tritile
