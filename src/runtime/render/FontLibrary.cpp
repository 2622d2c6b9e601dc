#include "runtime/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>

namespace tritile {

FontPaths FontPaths::InFolder(const std::string& folder) {
    const std::filesystem::path dir(folder);
    return {(dir / "NotoSans-Regular.ttf").string(), (dir / "NotoSans-Bold.ttf").string(),
            (dir / "NotoColorEmoji.ttf").string()};
}

std::string FontPaths::Missing() const {
    for (const std::string* path : {&regular, &bold, &emoji}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) return *path;
    }
    return {};
}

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
