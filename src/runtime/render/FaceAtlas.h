#pragma once
// The tile faces rendered once, at build time, from the colour emoji font into one picture with an index of
// where each face lies: the game ships this instead of the 11 MB font. A face comes out exactly as
// EmojiSprite drew it from the font (trimmed, centred on a square).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/render/SdlPtr.h"
#include "runtime/render/Sprite.h"

namespace tritile {

class FaceAtlas {
  public:
    static constexpr const char* kPicture = "faces.png";
    static constexpr const char* kIndex = "faces.txt";

    // Reads kPicture and kIndex from `folder`; throws SdlError naming the fault.
    static FaceAtlas Load(const std::string& folder);
    // Packs the faces (each a square picture, keyed by its UTF-8 text) into `folder`; throws SdlError.
    static void Write(const std::string& folder, const std::vector<std::pair<std::string, Sprite>>& faces);
    // Whether both files are in `folder`.
    static bool In(const std::string& folder);

    bool Has(std::string_view face) const { return cells_.find(face) != cells_.end(); }
    // Throws SdlError when the atlas has no such face.
    Sprite Face(std::string_view face) const;
    std::size_t size() const { return cells_.size(); }

  private:
    std::shared_ptr<const SDL_Surface> pixels_;  // the faces' sprites draw from it
    std::map<std::string, SDL_Rect, std::less<>> cells_;
};

}  // namespace tritile
