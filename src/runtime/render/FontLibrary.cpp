#include "runtime/render/FontLibrary.h"

#include <algorithm>

namespace tritile {

TTF_Font& FontLibrary::Text(FontStyle style, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto& slot = text_[{style, pixelSize}];
    if (!slot) {
        slot = OpenFont(style == FontStyle::Bold ? paths_.bold : paths_.regular, pixelSize);
        TTF_SetFontHinting(slot.get(), TTF_HINTING_LIGHT);
    }
    return *slot;
}

TTF_Font& FontLibrary::Emoji() {
    if (!emoji_) emoji_ = OpenFont(paths_.emoji, kEmojiSize);
    return *emoji_;
}

}  // namespace tritile
