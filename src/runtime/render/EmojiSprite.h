#pragma once
// Tile faces: one emoji from the colour emoji font, trimmed to its drawn pixels and centred on a square.
#include <string_view>

#include "runtime/render/FontLibrary.h"
#include "runtime/render/Sprite.h"

namespace tritile {

// Throws SdlError when the font cannot be opened or does not draw `face`.
Sprite EmojiSprite(FontLibrary& fonts, std::string_view face);

}  // namespace tritile
