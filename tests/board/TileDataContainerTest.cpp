/*
 * Checks the catalogue of tile faces: how it is numbered, that names and emoji are distinct, that
 * the emoji font can draw each one, and how a level's faces are dealt from it. A small UTF-8
 * decoder turns each emoji into the one code point that the font lookup needs, and returns 0 for
 * anything longer. The font test relies on the installed Noto font and fails without it.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "board/TileDataContainer.h"
#include "runtime/core/Random.h"

using namespace tritile;

namespace {

// The single code point of a UTF-8 text, or 0 when it holds anything else.
char32_t SingleCodePoint(const std::string& text) {
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then compare
    // as negative. An empty string reads its terminator, expects length 1 and so returns 0.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = text.size();
    const std::size_t expected = s[0] < 0x80 ? 1 : s[0] < 0xE0 ? 2 : s[0] < 0xF0 ? 3 : 4;
    if (length != expected) return 0;
    // The lead byte gives its low bits and each later byte six more. For U+2B50, bytes E2 AD 90:
    // E2 & 0F is 2, then 0xAD, then 0x2B50.
    char32_t cp = expected == 1 ? s[0] : s[0] & (0xFF >> (expected + 1));
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (s[i] & 0x3F);
    return cp;
}

// Closes the font library only if it was opened. Declare it before any font, so that the font is
// closed first.
struct TtfSession {
    TtfSession() : ok(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
    bool ok;
};
using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

}  // namespace

TEST(TileDataContainer, RebuildNumbersFacesInImageOrder) {
    TileDataContainer container;
    container.allTileInGame = {{"a", "\u2B50", nullptr}, {"b", "\u26A1", nullptr}, {"c", "\u2693", nullptr}};
    // A leftover entry, to show that a rebuild replaces the list and does not add to it.
    container.tileDatas = {{"stale", 9, nullptr, ""}};
    container.CreateAllTileData();
    ASSERT_EQ(container.tileDatas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(container.tileDatas[i].tileID, i);
        EXPECT_EQ(container.tileDatas[i].tileName, container.allTileInGame[i].name);
        EXPECT_EQ(container.tileDatas[i].emoji, container.allTileInGame[i].emoji);
    }
    container.allTileInGame.pop_back();
    container.CreateAllTileData();
    EXPECT_EQ(container.tileDatas.size(), 2u);
}

TEST(TileDataContainer, GameFacesAreManyAndDistinct) {
    const TileDataContainer container = TileDataContainer::WithGameFaces();
    ASSERT_GE(container.tileDatas.size(), 40u);
    std::set<std::string> names, emoji;
    for (const TileData& face : container.tileDatas) {
        EXPECT_FALSE(face.tileName.empty());
        EXPECT_NE(SingleCodePoint(face.emoji), 0u) << face.tileName;  // no sequences the font may not join
        EXPECT_EQ(face.tileImage, nullptr);
        names.insert(face.tileName);
        emoji.insert(face.emoji);
    }
    // A set drops duplicates, so equal sizes mean that no name, and below no emoji, occurs twice.
    EXPECT_EQ(names.size(), container.tileDatas.size());
    EXPECT_EQ(emoji.size(), container.tileDatas.size());
}

TEST(TileDataContainer, EveryGameFaceIsInTheEmojiFont) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.ok) << TTF_GetError();
    const char* path = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    FontPtr font(TTF_OpenFont(path, 109), &TTF_CloseFont);
    ASSERT_NE(font, nullptr) << path << ": " << TTF_GetError();
    ASSERT_FALSE(TTF_GlyphIsProvided32(font.get(), U'A'));  // the check can fail
    for (const TileFaceImage& face : TileDataContainer::GameFaces())
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), SingleCodePoint(face.emoji))) << face.name;
}

TEST(TileDataContainer, ASmallLevelDealsFromTheMostDistinctFaces) {
    TileDataContainer container = TileDataContainer::WithGameFaces();
    // A copy to compare with, since dealing works on the container itself and must not leave it
    // shuffled.
    const std::vector<TileData> catalogue = container.tileDatas;
    // A fixed seed makes the 50 deals repeatable. Five faces come from the first ten, so IDs stay
    // within 0 to 9, and 250 draws are enough to meet all ten.
    Random random(7);
    std::set<int> dealt;
    for (int level = 0; level < 50; ++level) {
        const std::vector<TileData> faces = container.RandomTile(5, random);
        ASSERT_EQ(faces.size(), 5u);
        for (const TileData& face : faces) {
            EXPECT_LT(face.tileID, 10) << face.tileName;  // of the first twice as many
            dealt.insert(face.tileID);
        }
        ASSERT_EQ(container.tileDatas.size(), catalogue.size());
        for (std::size_t i = 0; i < catalogue.size(); ++i)  // the catalogue keeps its order
            EXPECT_EQ(container.tileDatas[i].tileID, catalogue[i].tileID);
    }
    EXPECT_EQ(dealt.size(), 10u);  // and still varies
    // Asking for more faces than exist gives the whole catalogue, with no padding.
    EXPECT_EQ(container.RandomTile(999, random).size(), catalogue.size());
}
