// The game's faces as players with other eyes see them: the face sheet drawn on tile pieces in colour, as
// simulated for deuteranopia, protanopia and tritanopia, and in greyscale, saved into the build tree to be
// looked at (face_sheet.png, one band a view), and checked where such a player would lose a face: a face
// that fades into its tile, or two faces that look alike.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "board/TileDataContainer.h"
#include "board/TilePieceSprite.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/SurfaceOps.h"

using namespace tritile;

namespace {

using Matrix = std::array<float, 9>;

struct View {
    const char* name;
    Matrix m;  // applied to linear RGB
};

// Full-strength dichromacy after Machado, Oliveira and Fernandes (2009); greyscale is Rec. 709 luminance.
const std::vector<View>& Views() {
    static const std::vector<View> views = {
        {"colour", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"deuteranopia",
         {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f,
          0.968881f}},
        {"protanopia",
         {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f,
          1.051998f}},
        {"tritanopia",
         {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f,
          0.303900f}},
        {"greyscale", {0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f, 0.2126f, 0.7152f, 0.0722f}},
    };
    return views;
}

float ToLinear(float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float v) {
    v = std::clamp(v, 0.f, 1.f);
    return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

Color Seen(const View& view, Color c) {
    const float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    const Matrix& m = view.m;
    return {ToSrgb(m[0] * r + m[1] * g + m[2] * b), ToSrgb(m[3] * r + m[4] * g + m[5] * b),
            ToSrgb(m[6] * r + m[7] * g + m[8] * b), c.a};
}

Color Unpack(Uint32 p) {
    return {((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f, (p >> 24) / 255.f};
}

float Luminance(Color c) {
    return ToSrgb(0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b));
}

// A face as the eye takes it in at a glance: its piece shrunk to a few cells, in one view.
constexpr int kCells = 10;
using Glance = std::vector<Color>;

Glance GlanceAt(const SDL_Surface& piece, const View& view) {
    const SurfacePtr small = ScaleSurface(piece, kCells, kCells);
    Glance cells;
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) cells.push_back(Seen(view, Unpack(PixelRow(*small, y)[x])));
    return cells;
}

float Difference(const Glance& a, const Glance& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return sum / static_cast<float>(3 * a.size());
}

// How far the emoji stands out from the tile's face in brightness alone: the mean luminance difference of
// its drawn pixels, each counted by its opacity.
float GreyContrast(const SDL_Surface& emoji, Color tile) {
    const float ground = Luminance(tile);
    float sum = 0, weight = 0;
    for (int y = 0; y < emoji.h; ++y)
        for (int x = 0; x < emoji.w; ++x) {
            const Color c = Unpack(PixelRow(emoji, y)[x]);
            sum += c.a * std::abs(Luminance(c) - ground), weight += c.a;
        }
    return weight > 0 ? sum / weight : 0;
}

struct Face {
    std::string name;
    SurfacePtr emoji, piece;
};

class FaceSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        try {
            sdl_ = std::make_unique<SdlContext>();
            fonts_.Emoji();
        } catch (const SdlError& e) {
            GTEST_SKIP() << e.what();
        }
        for (const TileFaceImage& f : TileDataContainer::GameFaces()) {
            auto sprite = std::make_shared<const Sprite>(EmojiSprite(fonts_, f.emoji));
            const int side = static_cast<int>(sprite->size().x);
            faces_.push_back(
                {f.name, sprite->Rasterise(side, side), TilePieceSprite(sprite).Rasterise(kSide, kSide)});
        }
    }

    static constexpr int kSide = 96, kPerRow = 10;
    static constexpr std::size_t kEarly = 12;  // the faces of the smallest levels
    std::unique_ptr<SdlContext> sdl_;
    FontLibrary fonts_;
    std::vector<Face> faces_;
};

// The light middle of a tile's face, where the emoji sits.
constexpr Color kTileFace = Color::Hex(0xf8f2e3);

}  // namespace

TEST_F(FaceSheet, IsDrawnInEveryViewForTheEyeToCheck) {
    const int rows = (static_cast<int>(faces_.size()) + kPerRow - 1) / kPerRow;
    const int band = rows * kSide + kSide / 4;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(
        0, kPerRow * kSide, band * static_cast<int>(Views().size()), 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet.get(), nullptr, 0xff404040);
    for (std::size_t v = 0; v < Views().size(); ++v)
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            SurfacePtr seen(SDL_DuplicateSurface(faces_[i].piece.get()));
            for (int y = 0; y < seen->h; ++y)
                for (int x = 0; x < seen->w; ++x) {
                    Uint32& p = PixelRow(*seen, y)[x];
                    p = PackColor(Seen(Views()[v], Unpack(p)));
                }
            const int col = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
            CopyPixels(*seen, *sheet, col * kSide, static_cast<int>(v) * band + row * kSide);
        }
    EXPECT_EQ(IMG_SavePNG(sheet.get(), "face_sheet.png"), 0) << IMG_GetError();
}

TEST_F(FaceSheet, EveryFaceStandsOutFromItsTileInGreyscale) {
    // The star and the lightning, yellow on ivory, measured 0.11 and 0.15 and all but vanished.
    for (const Face& f : faces_) EXPECT_GE(GreyContrast(*f.emoji, kTileFace), 0.18f) << f.name;
}

namespace {

// The least difference between two faces over the views other than colour, the ways a player may see them.
float Apart(const std::vector<std::vector<Glance>>& seen, std::size_t a, std::size_t b) {
    float least = 1e9;
    for (std::size_t v = 1; v < seen.size(); ++v) least = std::min(least, Difference(seen[v][a], seen[v][b]));
    return least;
}

}  // namespace

TEST_F(FaceSheet, NoTwoFacesLookAlikeAndTheFirstDozenLeastOfAll) {
    std::vector<std::vector<Glance>> seen(Views().size());
    for (std::size_t v = 0; v < Views().size(); ++v)
        for (const Face& f : faces_) seen[v].push_back(GlanceAt(*f.piece, Views()[v]));
    // The star and the lightning measured 0.011 apart in greyscale, the banana and the ice cream 0.013 for
    // tritanopia.
    float closest = 1e9, closestEarly = 1e9;
    for (std::size_t a = 0; a < faces_.size(); ++a)
        for (std::size_t b = a + 1; b < faces_.size(); ++b) {
            const float apart = Apart(seen, a, b);
            EXPECT_GE(apart, 0.02f) << faces_[a].name << " / " << faces_[b].name;
            closest = std::min(closest, apart);
            if (b < kEarly) closestEarly = std::min(closestEarly, apart);
        }
    // The faces the small levels deal stand further apart than the catalogue's closest pair.
    EXPECT_GT(closestEarly, 1.5f * closest);
    std::printf("closest %.4f, of the first %zu %.4f\n", closest, kEarly, closestEarly);
}
