#pragma once
// The game's icon: a tile piece showing the red apple, the first face on the menu. The window shows it, and
// the build renders it for the desktop entry.
#include "runtime/render/FontLibrary.h"
#include "runtime/render/Sprite.h"

namespace tritile {

inline constexpr const char* kIconFace = "\U0001F34E";  // red apple

// Throws SdlError when the face cannot be drawn.
Sprite GameIcon(FontLibrary& fonts);

}  // namespace tritile
