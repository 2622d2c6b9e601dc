/*
 * Draws the icon's emoji and hands it to TilePieceSprite as a shared, read-only picture.
 */
#include "app/GameIcon.h"

#include <memory>

#include "board/TilePieceSprite.h"
#include "runtime/render/EmojiSprite.h"

namespace tritile {

Sprite GameIcon(FontLibrary& fonts) {
    return TilePieceSprite(std::make_shared<const Sprite>(EmojiSprite(fonts, kIconFace)));
}

}  // namespace tritile
