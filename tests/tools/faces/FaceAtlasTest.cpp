/*
 * Writes small face atlases into a temporary directory and checks that they load back pixel for
 * pixel, that a damaged index or a lost picture is refused, and that a FontLibrary given an atlas
 * draws from it. The last test turns to the atlas the build made and compares it with the emoji
 * font. SamePixels is the measure throughout, and the fixture gives each test its own SDL context
 * and directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "board/TileDataContainer.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/FaceAtlas.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SurfaceOps.h"
#include "tools/faces/AtlasFaces.h"

namespace tritile::test {
namespace {

// Whether two pictures have the same size and every pixel alike.
bool SamePixels(const Sprite& a, const Sprite& b) {
    // The loop below walks both surfaces with the width and height of a, so unequal sizes have to
    // leave here.
    if (!(a.size() == b.size())) return false;
    const int w = static_cast<int>(a.size().x), h = static_cast<int>(a.size().y);
    const SurfacePtr pa = a.Rasterise(w, h), pb = b.Rasterise(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (PixelRow(*pa, y)[x] != PixelRow(*pb, y)[x]) return false;
    return true;
}

// Members are built before the test body and destroyed after it, so the sprites and atlases local
// to a test live wholly within the SDL context.
struct FaceAtlasTest : ::testing::Test {
    SdlContext sdl;
    TempDir dir;
};

TEST_F(FaceAtlasTest, GivesBackEachFaceItWasWrittenWith) {
    // The two faces differ in size, 40 and 64 pixels, so handing back one for the other already
    // fails on size.
    const Sprite ring = Sprite::FromSurface("a", RingSprite(40, 6).Rasterise(40, 40));
    const Sprite star = Sprite::FromSurface("b", StarSprite(64).Rasterise(64, 64));
    FaceAtlas::Write(dir.path().string(), {{"\u2B50", star}, {"\U0001F48D", ring}});
    ASSERT_TRUE(FaceAtlas::In(dir.path().string()));
    const FaceAtlas atlas = FaceAtlas::Load(dir.path().string());
    EXPECT_EQ(atlas.size(), 2u);
    EXPECT_TRUE(SamePixels(atlas.Face("\u2B50"), star));
    EXPECT_TRUE(SamePixels(atlas.Face("\U0001F48D"), ring));
    EXPECT_EQ(atlas.Face("\u2B50").key(), "emoji:\u2B50");  // cached as the font's picture would be
    EXPECT_FALSE(atlas.Has("\U0001F34E"));
    EXPECT_THROW(atlas.Face("\U0001F34E"), SdlError);
}

TEST_F(FaceAtlasTest, RefusesAnIndexThatDoesNotFitItsPicture) {
    const Sprite square = Sprite::FromSurface("a", RingSprite(32, 4).Rasterise(32, 32));
    // E2AD90 is the UTF-8 of U+2B50 in hex. The lines hold, in turn, a size one above the 32
    // pixels written, a negative position, a missing number, an odd count of hex digits, a digit
    // that is not hex, and a size of zero.
    for (const char* index : {"E2AD90 0 0 33\n", "E2AD90 -1 0 8\n", "E2AD90 0 0\n", "E2AD9 0 0 8\n",
                              "E2AD9G 0 0 8\n", "E2AD90 0 0 0\n"}) {
        // A fresh, valid atlas each round leaves the index written over it as the one thing that
        // can make Load throw.
        FaceAtlas::Write(dir.path().string(), {{"\u2B50", square}});
        dir.Write(FaceAtlas::kIndex, index);
        EXPECT_THROW(FaceAtlas::Load(dir.path().string()), SdlError) << index;
    }
    std::filesystem::remove(dir / FaceAtlas::kPicture);
    EXPECT_FALSE(FaceAtlas::In(dir.path().string()));
    EXPECT_THROW(FaceAtlas::Load(dir.path().string()), SdlError);
}

TEST_F(FaceAtlasTest, FontsWithAnAtlasDrawFacesFromItAndNeedNoEmojiFont) {
    const Sprite star = Sprite::FromSurface("a", StarSprite(48).Rasterise(48, 48));
    FaceAtlas::Write(dir.path().string(), {{"\u2B50", star}});
    FontPaths paths;
    // This font does not exist, so the empty Missing() below shows that a faces folder with an
    // atlas lifts the need for it.
    paths.emoji = "/no/such/NotoColorEmoji.ttf";
    paths.faces = dir.path().string();
    EXPECT_EQ(paths.Missing(), "");
    FontLibrary fonts(paths);
    EXPECT_TRUE(SamePixels(EmojiSprite(fonts, "\u2B50"), star));

    paths.faces = (dir / "elsewhere").string();
    // Both the emoji font and the atlas are absent now, and the atlas picture is the one reported.
    EXPECT_EQ(paths.Missing(), (dir / "elsewhere" / FaceAtlas::kPicture).string());
    EXPECT_EQ(FontPaths::InFolder(dir.path().string()).faces, dir.path().string());
    EXPECT_EQ(FontPaths::InFolder(FontPaths::kSystemFolder).faces, "");  // the emoji font, then
}

// The build's atlas stands in for the font: every face the game draws is in it, as the font draws it.
TEST_F(FaceAtlasTest, TheBuiltAtlasHoldsEveryFaceTheGameDrawsAsTheFontDrawsIt) {
    const FaceAtlas atlas = FaceAtlas::Load(TRITILE_GENERATED_FACES_DIR);
    // The reference has to draw from the font itself; pointed at the atlas, it would compare the
    // atlas with itself.
    FontLibrary font;
    for (const TileFaceImage& face : TileDataContainer::GameFaces())
        EXPECT_TRUE(atlas.Has(face.emoji)) << face.name;
    const std::vector<std::string> faces = AtlasFaces();
    // Together with the check of each listed face below, equal counts rule out leftover faces in
    // the atlas, provided the list names none twice.
    EXPECT_EQ(atlas.size(), faces.size());
    for (const std::string& face : faces) {
        // Face throws for a face that is not there, so the test stops here with the face named.
        ASSERT_TRUE(atlas.Has(face)) << face;
        EXPECT_TRUE(SamePixels(atlas.Face(face), EmojiSprite(font, face))) << face;
    }
}

}  // namespace
}  // namespace tritile::test

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. The call has to precede
    // RUN_ALL_TESTS, whose fixtures create the SDL contexts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // SDL wants a video driver to start, not a display
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
