#pragma once
// One tile face of the catalogue. Faces match when their ids are equal.
#include <memory>
#include <string>

namespace tritile {

class Sprite;

struct TileData {
    std::string tileName;
    int tileID = 0;
    std::shared_ptr<const Sprite> tileImage;             // attached by the renderer; empty until then
    std::string emoji;                                   // what the face image is drawn from (UTF-8)
    std::shared_ptr<const Sprite> pieceImage = nullptr;  // a whole tile piece showing this face, made once
    // The same in the high-contrast look, its shape that of the face's group in the level being played.
    std::shared_ptr<const Sprite> contrastPieceImage = nullptr;
};

}  // namespace tritile
