#pragma once
// The game's fonts, opened on first use: Noto Sans (regular and bold) at the pixel size asked for, and the
// tile faces: the face atlas made at build time when there is one, else Noto Color Emoji, a bitmap font that
// opens only at its one size. Make it after the SdlContext and let it go first: fonts cannot be closed once
// SDL_ttf has stopped.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "runtime/render/DrawTarget.h"
#include "runtime/render/FaceAtlas.h"
#include "runtime/render/SdlPtr.h"

namespace tritile {

struct FontPaths {
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/noto";
    std::string regular = std::string(kSystemFolder) + "/NotoSans-Regular.ttf";
    std::string bold = std::string(kSystemFolder) + "/NotoSans-Bold.ttf";
    std::string emoji = std::string(kSystemFolder) + "/NotoColorEmoji.ttf";
    std::string faces;  // the face atlas's folder; empty: faces are drawn with the emoji font

    // The same files in another folder, the face atlas in place of the emoji font when the folder has one.
    static FontPaths InFolder(const std::string& folder);
    // The first file needed that is not there, or "" when all are. A font is opened only when first drawn,
    // so the program asks this at start rather than fail mid-frame.
    std::string Missing() const;
};

class FontLibrary {
  public:
    static constexpr int kEmojiSize = 109;

    explicit FontLibrary(FontPaths paths = {}) : paths_(std::move(paths)) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Throw SdlError naming the path when a font cannot be opened. Needs SDL_ttf started (SdlContext).
    // One font a style, sized as asked: each font opened holds its own copy of the shaping tables, about
    // 130 kB, so a font a size held megabytes. The font is valid until the next call.
    TTF_Font& Text(FontStyle style, int pixelSize);
    TTF_Font& Emoji();
    // The face atlas when the paths name one (read on first use; throws SdlError), else null.
    const FaceAtlas* Faces();

    const FontPaths& paths() const { return paths_; }

  private:
    FontPaths paths_;
    struct SizedFont {
        FontPtr font;
        int size = 0;
    };
    std::map<FontStyle, SizedFont> text_;
    FontPtr emoji_;
    std::optional<FaceAtlas> faces_;
};

}  // namespace tritile
