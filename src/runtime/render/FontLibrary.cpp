/*
 * Opens each font, or the atlas, when first asked for and keeps it for later calls. Text holds one
 * font a style and resizes it in place, so asking for another size changes the font handed out
 * before.
 */
#include "runtime/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "runtime/render/SdlError.h"

namespace tritile {

FontPaths FontPaths::InFolder(const std::string& folder) {
    const std::filesystem::path dir(folder);
    // Needs both atlas files; an empty folder name sends Missing and Faces to the emoji font.
    return {(dir / "NotoSans-Regular.ttf").string(), (dir / "NotoSans-Bold.ttf").string(),
            (dir / "NotoColorEmoji.ttf").string(), FaceAtlas::In(folder) ? folder : std::string()};
}

std::string FontPaths::Missing() const {
    const std::filesystem::path atlas(faces);
    const std::string picture = (atlas / FaceAtlas::kPicture).string(),
                      index = (atlas / FaceAtlas::kIndex).string();
    std::vector<const std::string*> needed{&regular, &bold};
    if (faces.empty())
        needed.push_back(&emoji);
    else
        needed.insert(needed.end(), {&picture, &index});
    for (const std::string* path : needed) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*path, ec)) return *path;
    }
    return {};
}

TTF_Font& FontLibrary::Text(FontStyle style, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    SizedFont& slot = text_[style];
    if (!slot.font) {
        slot.font = OpenFont(style == FontStyle::Bold ? paths_.bold : paths_.regular, pixelSize);
        TTF_SetFontHinting(slot.font.get(), TTF_HINTING_LIGHT);
    } else if (slot.size != pixelSize && TTF_SetFontSize(slot.font.get(), pixelSize) != 0) {
        ThrowSdlError("cannot size the font " + std::string(style == FontStyle::Bold ? "bold " : "") +
                      std::to_string(pixelSize));
    }
    // Reached only after success: a failed resize throws first, so the old size stays recorded and
    // the next request tries again.
    slot.size = pixelSize;
    return *slot.font;
}

TTF_Font& FontLibrary::Emoji() {
    if (!emoji_) emoji_ = OpenFont(paths_.emoji, kEmojiSize);
    return *emoji_;
}

const FaceAtlas* FontLibrary::Faces() {
    if (paths_.faces.empty()) return nullptr;
    // If loading throws, nothing is stored and the next call reads the files again.
    if (!faces_) faces_ = FaceAtlas::Load(paths_.faces);
    return &*faces_;
}

}  // namespace tritile
