/*
 * Builds shape and emoji sprites, rasterises them into surfaces and checks chosen pixels, sizes
 * and cache-style keys. A sprite carries a key and a size, and Rasterise paints it at the pixel
 * size it is given, so the tests can ask one sprite for several sizes. The helpers read alpha and
 * colour straight from the surface, with no window or renderer in between.
 */
#include "RenderFixture.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/ShapeSprites.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Unpacks a pixel with alpha in the top byte, then red, green and blue: 0xFFFF0000 becomes {1, 0,
// 0, 1}. Surfaces in another channel order would give swapped colours.
Color PixelColor(const SDL_Surface& s, int x, int y) {
    const Uint32 p = PixelRow(s, y)[x];
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

// Pixels that are neither empty nor solid: an antialiased rim.
int PartlyCovered(const SDL_Surface& s) {
    int n = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (const Uint8 a = AlphaAt(s, x, y); a > 0 && a < 255) ++n;
    return n;
}

}  // namespace

TEST(ShapeSprites, ShapesCoverTheirInsideWithASmoothRim) {
    struct Case {
        const char* name;
        Sprite sprite;
        int insideX, insideY, outsideX, outsideY;  // at 64 x 64
    };
    // The ring is 8 wide in a radius of 32, so its band runs from 24 to 32 from the centre: (32,
    // 3) is about 29 away and solid, while the centre is the hole.
    const Case cases[] = {
        {"rounded rect", RoundedRectSprite({64, 64}, 16), 32, 32, 1, 1},
        {"circle", CircleSprite(64), 32, 32, 4, 4},
        {"ring", RingSprite(64, 8), 32, 3, 32, 32},
        {"star", StarSprite(64), 32, 8, 32, 58},  // a point above, the notch between the lower points
    };
    for (const Case& c : cases) {
        SurfacePtr s = c.sprite.Rasterise(64, 64);
        EXPECT_EQ(AlphaAt(*s, c.insideX, c.insideY), 255) << c.name;
        EXPECT_EQ(AlphaAt(*s, c.outsideX, c.outsideY), 0) << c.name;
        // A hard-edged shape would count none, so this fails if antialiasing is lost.
        EXPECT_GT(PartlyCovered(*s), 20) << c.name;
    }
}

TEST(ShapeSprites, FillsWithAGradientAndAnOutline) {
    ShapeStyle style;
    style.fill = Color::Hex(0xff0000);
    style.fillBottom = Color::Hex(0x0000ff);
    style.outlineWidth = 4;
    style.outline = Color::Hex(0x00ff00);
    SurfacePtr s = RoundedRectSprite({100, 100}, 10, style).Rasterise(100, 100);
    EXPECT_TRUE(Near(PixelColor(*s, 50, 1), Color::Hex(0x00ff00)));
    EXPECT_TRUE(Near(PixelColor(*s, 98, 50), Color::Hex(0x00ff00)));
    // Rows 6 and 93 lie just inside the 4-pixel outline, near enough to the gradient's ends to be
    // almost pure red and blue.
    const Color top = PixelColor(*s, 50, 6), bottom = PixelColor(*s, 50, 93), middle = PixelColor(*s, 50, 50);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_TRUE(Near(middle, {0.5f, 0, 0.5f, 1}, 0.03f));
}

TEST(ShapeSprites, PaintedLargerTheyKeepTheirProportions) {
    const Sprite circle = CircleSprite(20);
    SurfacePtr small = circle.Rasterise(20, 20), large = circle.Rasterise(80, 80);
    EXPECT_EQ(AlphaAt(*large, 40, 1), 255);  // a full circle again, not a 20-pixel one in a corner
    EXPECT_EQ(AlphaAt(*large, 3, 3), 0);
    // Stretched, a circle stays round in the middle of the longer side.
    SurfacePtr wide = circle.Rasterise(80, 40);
    EXPECT_EQ(AlphaAt(*wide, 40, 20), 255);
    // The circle is 40 across and centred, so it spans x 20 to 60. Stretched into an ellipse, it
    // would cover x = 15.
    EXPECT_EQ(AlphaAt(*wide, 15, 20), 0);
    EXPECT_EQ(AlphaAt(*small, 10, 10), 255);
}

TEST(ShapeSprites, ShadowFadesFromItsShapeOutward) {
    const Color black = Color::Black().WithAlpha(0.5f);
    const Sprite shadow = ShadowSprite({60, 60}, 8, 10, black);
    // The blur adds 10 on each side: 60 + 2 * 10 = 80.
    EXPECT_EQ(shadow.size(), (Vec2{80, 80}));
    SurfacePtr s = shadow.Rasterise(80, 80);
    // Half opacity is 127.5 of 255, hence 128 with a little room for rounding.
    EXPECT_NEAR(AlphaAt(*s, 40, 40), 128, 2);
    EXPECT_LE(AlphaAt(*s, 0, 40), 2);
    // Above the highest alpha, so the first comparison passes. Equal neighbours are allowed; only
    // a rise on the way out fails.
    int previous = 256;
    for (int x = 10; x >= 0; --x) {  // across the blurred edge
        EXPECT_LE(AlphaAt(*s, x, 40), previous);
        previous = AlphaAt(*s, x, 40);
    }
}

TEST(ShapeSprites, KeysNameEveryParameter) {
    ShapeStyle outlined;
    outlined.outlineWidth = 2;
    ShapeStyle gradient;
    gradient.fillBottom = Color::Black();
    EXPECT_EQ(RoundedRectSprite({10, 10}, 2).key(), RoundedRectSprite({10, 10}, 2).key());
    const std::string keys[] = {
        RoundedRectSprite({10, 10}, 2).key(),
        RoundedRectSprite({10, 12}, 2).key(),
        RoundedRectSprite({10, 10}, 3).key(),
        RoundedRectSprite({10, 10}, 2, outlined).key(),
        RoundedRectSprite({10, 10}, 2, gradient).key(),
        CircleSprite(10).key(),
        RingSprite(10, 2).key(),
        StarSprite(10).key(),
        StarSprite(10, {}, 0.3f).key(),
        ShadowSprite({10, 10}, 2, 4).key(),
    };
    for (size_t i = 0; i < std::size(keys); ++i)
        for (size_t j = i + 1; j < std::size(keys); ++j) EXPECT_NE(keys[i], keys[j]) << keys[i];
}

TEST(EmojiSprite, IsASquareColourPictureOfTheFace) {
    // Declared before the fonts so that it is destroyed after them.
    SdlContext sdl;
    FontLibrary fonts;
    const Sprite apple = EmojiSprite(fonts, "\xF0\x9F\x8D\x8E");  // red apple
    EXPECT_EQ(apple.key(), "emoji:\xF0\x9F\x8D\x8E");
    EXPECT_EQ(apple.size().x, apple.size().y);
    EXPECT_GT(apple.size().x, 64);
    SurfacePtr s = apple.Rasterise(static_cast<int>(apple.size().x), static_cast<int>(apple.size().y));
    const Color middle = PixelColor(*s, s->w / 2, s->h / 2);
    EXPECT_GT(middle.a, 0.9f);
    EXPECT_GT(middle.r, middle.g + 0.3f);  // red, not the white it was asked to draw in
}
