#pragma once
// A face image the catalogue is made from: the emoji it shows and, once rendered, its sprite.
#include <memory>
#include <string>

namespace tritile {

class Sprite;

struct TileFaceImage {
    std::string name;
    std::string emoji;  // one code point, drawn with Noto Color Emoji
    std::shared_ptr<const Sprite> image;
    std::shared_ptr<const Sprite> pieceImage = nullptr;  // the tile piece showing it
};

}  // namespace tritile
