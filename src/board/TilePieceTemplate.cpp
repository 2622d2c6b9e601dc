/*
 * Assembles a tile piece from a parent object with the hit area, the TileObj and the animation,
 * and two children for the picture and the overlay. The constructor builds the plain and overlay
 * sprites once, and Instantiate gives them to each new piece. WrongClip names the child it moves,
 * which ties it to the names used in Instantiate.
 */
#include "board/TilePieceTemplate.h"

#include "board/TileObj.h"
#include "board/TilePieceSprite.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Physics2D.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/AnimationPlayer.h"

namespace tritile {

namespace {
ShapeStyle FadeStyle() {
    ShapeStyle style;
    style.fill = Color::Black().WithAlpha(0.3f);
    return style;
}
}  // namespace

TilePieceTemplate::TilePieceTemplate()
    : plainPiece_(TilePieceSprite(nullptr)),
      fade_(RoundedRectSprite({TilePieceLook::kNativeSize, TilePieceLook::kNativeSize},
                              TilePieceLook::kRadius * TilePieceLook::kNativeSize, FadeStyle())) {}

TileObj* TilePieceTemplate::Instantiate(GameObject& parent) const {
    GameObject* piece = parent.CreateChild("Tile");
    piece->layer = 0;  // the pick test looks at layer 0 only
    auto* tile = piece->AddComponent<TileObj>();
    tile->sizeTileImage = TilePieceLook::kNativeSize;

    auto* hitArea = piece->AddComponent<BoxCollider2D>();
    hitArea->size = {kTileSize, kTileSize};
    tile->collider = hitArea;

    GameObject* image = piece->CreateChild("Image");
    tile->tileImage = image->AddComponent<SpriteRenderer>(plainPiece_, Vec2{kImageSize, kImageSize});

    GameObject* fade = piece->CreateChild("Fade");
    fade->AddComponent<SpriteRenderer>(fade_, Vec2{kImageSize, kImageSize});
    fade->SetActive(false);
    tile->fadeObj = fade;

    auto* animation = piece->AddComponent<AnimationPlayer>();
    animation->AddClip(WrongClip());
    tile->tileAnimation = animation;
    return tile;
}

AnimationClip TilePieceTemplate::WrongClip() {
    // Swings of shrinking width, flat at each turn, back to rest: the first about a fifth of the tile, so a
    // blocked tap is felt even at arm's length.
    const float step = kShakeLength / 8;
    // One step is 0.05 s. The first swing reaches 0.14, about 22% of the 0.64 wide picture; the
    // last key is 0, so the picture does not stay displaced.
    AnimationCurve swing({{0, 0},
                          {step, -0.14f},
                          {2 * step, 0.14f},
                          {3 * step, -0.11f},
                          {4 * step, 0.09f},
                          {5 * step, -0.06f},
                          {6 * step, 0.04f},
                          {7 * step, -0.02f},
                          {kShakeLength, 0}});
    AnimationClip clip;
    clip.name = "Wrong";
    // The target must match the name of the child made in Instantiate. The collider sits on the
    // parent, so moving this child leaves it in place.
    clip.tracks.push_back({"Image", AnimatedProperty::PositionX, std::move(swing)});
    return clip;
}

}  // namespace tritile
