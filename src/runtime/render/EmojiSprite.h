#pragma once
// Tile faces: one emoji from the colour emoji font, trimmed to its drawn pixels and centred on a square;
// taken from the face atlas instead when the fonts have one (the atlas holds these very pictures).
#include <string_view>

#include "runtime/render/FontLibrary.h"
#include "runtime/render/Sprite.h"

namespace tritile {

// Throws SdlError when the font or atlas cannot be opened or does not hold `face`.
Sprite EmojiSprite(FontLibrary& fonts, std::string_view face);

}  // namespace tritile
