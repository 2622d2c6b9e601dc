#pragma once
// The piece template the tile pool copies: builds one tile piece's objects. The piece object carries the
// TileObj, its hit area (layer 0, the tile's size) and the refusal clip; its child "Image" draws the whole
// piece with one sprite, so a tint darkens it evenly and a tile costs one draw; the child "Fade" is the
// overlay the piece keeps hidden.
#include <memory>

#include "runtime/render/Sprite.h"
#include "runtime/ui/AnimationClip.h"

namespace tritile {

class GameObject;
class TileObj;

class TilePieceTemplate {
  public:
    static constexpr float kTileSize = 0.66f;   // world units: two grid cells of 0.33
    static constexpr float kImageSize = 0.64f;  // a little smaller, so neighbours show a seam
    static constexpr float kShakeLength = 0.4f;

    TilePieceTemplate();

    // A new piece under `parent`, showing a plain face until it is set up.
    TileObj* Instantiate(GameObject& parent) const;

    // "Wrong": a short side-to-side shake of the picture, leaving the hit area where it is.
    static AnimationClip WrongClip();

  private:
    Sprite plainPiece_;
    Sprite fade_;
};

}  // namespace tritile
