/*
 * Gives a tile face as a sprite: a ready one from the atlas when the fonts hold it, otherwise a
 * white-tinted render of the glyph, trimmed and centred on a square.
 */
#include "runtime/render/EmojiSprite.h"

#include <string>

#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {

Sprite EmojiSprite(FontLibrary& fonts, std::string_view face) {
    if (const FaceAtlas* atlas = fonts.Faces()) return atlas->Face(face);
    const std::string text(face);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(&fonts.Emoji(), text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) ThrowSdlError("cannot render emoji " + text);
    SurfacePtr pixels = ConvertSurface(*rendered);

    // The glyph sits on the font's line with empty space around it; tiles want it centred.
    const SDL_Rect bounds = ContentBounds(*pixels);
    // Checked before the square is made, since an empty glyph would give it no side.
    if (bounds.w == 0) throw SdlError("the emoji font draws nothing for " + text);
    const int side = std::max(bounds.w, bounds.h);
    SurfacePtr square = CreateSurface(side, side);
    SurfacePtr glyph = ScaleSurface(*pixels, bounds.w, bounds.h, &bounds);
    // Whole-number halves: bounds of 100 by 91 leave 4 rows above and 5 below.
    CopyPixels(*glyph, *square, (side - bounds.w) / 2, (side - bounds.h) / 2);
    return Sprite::FromSurface("emoji:" + text, std::move(square));
}

}  // namespace tritile
