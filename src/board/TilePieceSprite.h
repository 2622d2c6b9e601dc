#pragma once
// The picture of a whole tile piece: a soft shadow, a darker edge below for the tile's thickness, a light
// rounded face, and the face's emoji centred on it. One picture per face, so a piece is one draw and a tint
// darkens all of it evenly.
#include <memory>

#include "runtime/render/Sprite.h"

namespace tritile {

struct TilePieceLook {
    static constexpr float kNativeSize = 200;  // pixels; the piece's sizeTileImage
    // Parts of the picture, as fractions of its side.
    static constexpr float kFaceLeft = 0.035f, kFaceRight = 0.965f;
    static constexpr float kFaceTop = 0.02f, kFaceBottom = 0.895f;
    static constexpr float kEdgeDrop = 0.07f;  // how far the edge shows below the face
    static constexpr float kRadius = 0.15f;
    static constexpr float kEmojiSize = 0.66f;  // of the face's width
};

// `face` empty: a plain piece without an emoji (faces not rendered, as in tests without fonts).
Sprite TilePieceSprite(std::shared_ptr<const Sprite> face);

}  // namespace tritile
