// The draw list leaves out only what cannot show: each case draws a tile under others, played through the
// list and drawn plainly one by one, and the two pictures must be equal pixel for pixel.
#include "runtime/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlPtr.h"
#include "runtime/render/SurfaceOps.h"

namespace tritile {
namespace {

constexpr int kW = 64, kH = 48;

// A tile's picture: a translucent rim `rim` pixels wide around an opaque middle, or wholly translucent.
SurfacePtr TilePixels(int w, int h, int rim, Uint8 middleAlpha, Uint32 rgb) {
    SurfacePtr s = CreateSurface(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool middle = x >= rim && y >= rim && x < w - rim && y < h - rim;
            PixelRow(*s, y)[x] = (Uint32{middle ? middleAlpha : Uint8{90}} << 24) | rgb;
        }
    return s;
}

// A frame's start on both sides: the list's clear, and the plain renderer's.
void ClearBoth(DrawList& list, SDL_Renderer& plain) {
    DrawList::Draw clear;
    clear.kind = DrawList::Draw::Kind::Clear;
    clear.color = {20, 40, 60, 255};
    list.Add(clear);
    SDL_SetRenderDrawColor(&plain, 20, 40, 60, 255);
    SDL_RenderClear(&plain);
}

struct Tile {
    SDL_Rect at;
    int rim = 3;
    Uint8 middleAlpha = 255;
    Uint8 drawAlpha = 255;
    SDL_Rect clip{0, 0, 0, 0};  // empty: none
};

struct OverlapCase {
    std::string name;
    std::vector<Tile> above;  // drawn after the tile under test, in order
    bool shows;               // whether any part of the tile under test is played
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class DrawListTest : public ::testing::TestWithParam<OverlapCase> {
  protected:
    SdlContext sdl;
    SurfacePtr listed = CreateSurface(kW, kH), plain = CreateSurface(kW, kH);
    RendererPtr listedSdl{SDL_CreateSoftwareRenderer(listed.get())};
    RendererPtr plainSdl{SDL_CreateSoftwareRenderer(plain.get())};
    std::vector<TexturePtr> keep;

    DrawList::Draw Add(DrawList& list, const Tile& t, Uint32 rgb) {
        SurfacePtr pixels = TilePixels(t.at.w, t.at.h, t.rim, t.middleAlpha, rgb);
        DrawList::Draw d;
        d.textureWidth = t.at.w, d.textureHeight = t.at.h;
        d.dst = t.at;
        d.color.a = t.drawAlpha;
        d.core = OpaqueCore(*pixels);
        if (t.clip.w > 0) d.clip = list.AddClip(t.clip);
        // The same pixels on each renderer: one texture for the list, one for the plain drawing.
        keep.push_back(CreateTexture(*listedSdl, *pixels));
        d.texture = keep.back().get();
        list.Add(d);
        TexturePtr plainTexture = CreateTexture(*plainSdl, *pixels);
        SDL_SetTextureAlphaMod(plainTexture.get(), t.drawAlpha);
        SDL_SetTextureBlendMode(plainTexture.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderSetClipRect(plainSdl.get(), t.clip.w > 0 ? &t.clip : nullptr);
        SDL_RenderCopy(plainSdl.get(), plainTexture.get(), nullptr, &t.at);
        SDL_RenderSetClipRect(plainSdl.get(), nullptr);
        keep.push_back(std::move(plainTexture));
        return d;
    }
};

TEST_P(DrawListTest, PlaysExactlyWhatShows) {
    const OverlapCase& c = GetParam();
    DrawList list;
    ClearBoth(list, *plainSdl);
    const DrawList::Draw under = Add(list, {{10, 10, 24, 20}}, 0xc03020);
    Uint32 rgb = 0x2050a0;
    for (const Tile& t : c.above) Add(list, t, rgb += 0x101010);

    bool shown = false;
    for (const DrawList::Draw& d : list.Visible(kW, kH)) shown |= d.texture == under.texture;
    EXPECT_EQ(shown, c.shows);

    list.Play(*listedSdl, kW, kH);
    SDL_RenderFlush(listedSdl.get());
    SDL_RenderFlush(plainSdl.get());
    for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(PixelRow(*listed, y), PixelRow(*plain, y), kW * 4), 0) << "row " << y;
}

// The tile under test lies at (10, 10), 24 x 20, its middle opaque inside a 3-pixel rim.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, DrawListTest,
    ::testing::Values(
        OverlapCase{"Alone", {}, true},
        OverlapCase{"UnderAnOpaqueCardTheSameSize", {{{10, 10, 24, 20}, 0}}, false},
        OverlapCase{"UnderALargerOpaqueCard", {{{4, 4, 40, 32}, 0}}, false},
        OverlapCase{"PeekingOutOnePixelRight", {{{10, 10, 23, 20}, 0}}, true},
        OverlapCase{"PeekingOutOnePixelBelow", {{{10, 10, 24, 19}, 0}}, true},
        // Two cards meeting on a line that does not fall between the map's squares.
        OverlapCase{"UnderTwoCardsMeetingMidSquare", {{{10, 10, 13, 20}, 0}, {{23, 10, 11, 20}, 0}}, true},
        OverlapCase{"UnderTwoCardsMeetingOnASquare", {{{8, 8, 16, 24}, 0}, {{24, 8, 12, 24}, 0}}, false},
        OverlapCase{"UnderATileOfTheSameSize", {{{10, 10, 24, 20}}}, true},  // its rim lets the rim through
        OverlapCase{"UnderATileWhoseMiddleCoversIt", {{{7, 7, 30, 26}}}, false},
        OverlapCase{"UnderATranslucentCard", {{{4, 4, 40, 32}, 0, 200}}, true},
        OverlapCase{"UnderAnOpaqueCardDrawnFaded", {{{4, 4, 40, 32}, 0, 255, 128}}, true},
        OverlapCase{"UnderACardClippedAway", {{{4, 4, 40, 32}, 0, 255, 255, {0, 0, 20, 48}}}, true},
        OverlapCase{"UnderACardClippedToItsBounds", {{{4, 4, 40, 32}, 0, 255, 255, {10, 10, 24, 20}}}, false},
        OverlapCase{"UnderAFullScreenCard", {{{0, 0, kW, kH}, 0}}, false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

// The opaque middle of a tile-like picture is found; a picture with a clear middle has none.
TEST(OpaqueCore, IsTheOpaqueMiddle) {
    SdlContext sdl;
    SurfacePtr tile = TilePixels(30, 20, 4, 255, 0xffffff);
    const SDL_Rect core = OpaqueCore(*tile);
    EXPECT_EQ(core.x, 4);
    EXPECT_EQ(core.y, 4);
    EXPECT_EQ(core.w, 22);
    EXPECT_EQ(core.h, 12);
    SurfacePtr glass = TilePixels(30, 20, 4, 200, 0xffffff);
    EXPECT_EQ(OpaqueCore(*glass).w, 0);
}

}  // namespace
}  // namespace tritile

namespace tritile {
namespace {

// A small board drawn frame after frame through a list that keeps its frames, and plainly from nothing: after
// every change (a tile moved, picked, its face changed, tinted, the board dealt again) the two must agree.
class KeptFramesTest : public ::testing::Test {
  protected:
    struct Placed {
        SDL_Rect at;
        int face;
        Uint8 grey = 255;
    };
    SdlContext sdl;
    SurfacePtr listed = CreateSurface(kW, kH), plain = CreateSurface(kW, kH);
    RendererPtr listedSdl{SDL_CreateSoftwareRenderer(listed.get())};
    RendererPtr plainSdl{SDL_CreateSoftwareRenderer(plain.get())};
    std::vector<TexturePtr> faces, plainFaces;
    std::vector<SDL_Rect> cores;
    DrawList list;

    KeptFramesTest() {
        for (Uint32 rgb : {0xc03020u, 0x20a040u, 0x3040d0u}) {
            SurfacePtr pixels = TilePixels(16, 14, 2, 255, rgb);
            cores.push_back(OpaqueCore(*pixels));
            faces.push_back(CreateTexture(*listedSdl, *pixels));
            plainFaces.push_back(CreateTexture(*plainSdl, *pixels));
        }
    }
    void Frame(const std::vector<Placed>& board) {
        ClearBoth(list, *plainSdl);
        for (const Placed& p : board) {
            DrawList::Draw d;
            d.texture = faces[static_cast<std::size_t>(p.face)].get();
            d.picture = static_cast<std::uint64_t>(p.face) + 1;
            d.textureWidth = 16, d.textureHeight = 14;
            d.dst = p.at;
            d.color = {p.grey, p.grey, p.grey, 255};
            d.core = cores[static_cast<std::size_t>(p.face)];
            list.Add(d);
            SDL_Texture* t = plainFaces[static_cast<std::size_t>(p.face)].get();
            SDL_SetTextureColorMod(t, p.grey, p.grey, p.grey);
            SDL_RenderCopy(plainSdl.get(), t, nullptr, &p.at);
        }
        list.Play(*listedSdl, kW, kH, true);
        SDL_RenderFlush(listedSdl.get());
        SDL_RenderFlush(plainSdl.get());
    }
    ::testing::AssertionResult SamePictures() {
        for (int y = 0; y < kH; ++y)
            if (std::memcmp(PixelRow(*listed, y), PixelRow(*plain, y), kW * 4) != 0)
                return ::testing::AssertionFailure() << "row " << y << " differs";
        return ::testing::AssertionSuccess();
    }
    long DrawnArea() const {
        long area = 0;
        for (const SDL_Rect& r : list.drawnRects()) area += static_cast<long>(r.w) * r.h;
        return area;
    }
};

TEST_F(KeptFramesTest, DrawsAgainOnlyWhereSomethingChanged) {
    std::vector<Placed> board = {{{4, 4, 16, 14}, 0},
                                 {{12, 8, 16, 14}, 1},
                                 {{30, 20, 16, 14}, 2},
                                 {{20, 10, 16, 14}, 0},
                                 {{40, 4, 16, 14}, 1}};
    Frame(board);
    EXPECT_TRUE(SamePictures());
    EXPECT_EQ(DrawnArea(), long{kW} * kH);  // the first frame is drawn whole

    struct Change {
        const char* name;
        void (*apply)(std::vector<Placed>&);
        long mostArea;  // the area drawn again may not exceed this
    };
    const Change changes[] = {
        {"nothing", [](std::vector<Placed>&) {}, 0},
        {"a tile moves", [](std::vector<Placed>& b) { b[1].at.x += 1; }, 2 * 17 * 14},
        {"a tile under others moves", [](std::vector<Placed>& b) { b[0].at.y += 2; }, 2 * 16 * 16},
        {"a tile is picked", [](std::vector<Placed>& b) { b.erase(b.begin() + 3); }, long{kW} * kH},
        {"a face changes", [](std::vector<Placed>& b) { b[2].face = 0; }, 16 * 14},
        {"a tile is greyed", [](std::vector<Placed>& b) { b[0].grey = 150; }, 16 * 14},
        {"two tiles swap places", [](std::vector<Placed>& b) { std::swap(b[0].at, b[2].at); },
         2 * 2 * 16 * 14},
        {"the board is dealt again", [](std::vector<Placed>& b) { std::reverse(b.begin(), b.end()); },
         long{kW} * kH},
        {"nothing again", [](std::vector<Placed>&) {}, 0},
    };
    for (const Change& c : changes) {
        c.apply(board);
        Frame(board);
        EXPECT_TRUE(SamePictures()) << "after " << c.name;
        EXPECT_LE(DrawnArea(), c.mostArea) << "after " << c.name;
    }
}

}  // namespace
}  // namespace tritile
