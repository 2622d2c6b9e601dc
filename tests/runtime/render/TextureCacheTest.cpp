#include "RenderFixture.h"
#include "runtime/render/TextureCache.h"

using namespace tritile;
using namespace tritile::test;

namespace {

class TextureCacheTest : public RenderTest {
  protected:
    TexturePtr Texture(int w, int h) {
        SurfacePtr s = CreateSurface(w, h);
        return CreateTexture(renderer.sdl(), *s);
    }
    TextureCache cache;
};

}  // namespace

TEST_F(TextureCacheTest, DropsEntriesUnusedForAWhile) {
    cache.SetLimits(10, 1 << 30);
    cache.BeginFrame(1);
    cache.Insert("a", {8, 8}, Texture(8, 8));
    cache.Insert("b", {8, 8}, Texture(8, 8));
    for (int frame = 2; frame <= 12; ++frame) {
        cache.BeginFrame(frame);
        EXPECT_NE(cache.Find("a", {8, 8}), nullptr);
        cache.Trim();
    }
    EXPECT_NE(cache.Find("a", {8, 8}), nullptr);
    EXPECT_EQ(cache.Find("b", {8, 8}), nullptr);
    EXPECT_EQ(cache.entryCount(), 1);
    EXPECT_EQ(cache.bytes(), 8u * 8 * 4);
}

// A budget smaller than one frame's pictures must not drop them, or every frame would make them again.
TEST_F(TextureCacheTest, KeepsWhatTheFrameDrewOverItsBudget) {
    cache.SetLimits(1000, 16 * 16 * 4);
    cache.BeginFrame(0);
    for (int i = 0; i < 3; ++i) cache.Insert("p" + std::to_string(i), {16, 16}, Texture(16, 16));
    cache.Trim();
    EXPECT_EQ(cache.entryCount(), 3);
    cache.BeginFrame(1);
    cache.Find("p2", {16, 16});
    cache.Trim();
    EXPECT_EQ(cache.entryCount(), 1);
    EXPECT_NE(cache.Find("p2", {16, 16}), nullptr);
}

// Pictures left from earlier frames make room as new ones come, not once the frame ends: else a frame of new
// pictures holds its own and all the old ones at once.
TEST_F(TextureCacheTest, KeepsToItsBudgetWhileAFrameIsMade) {
    const std::size_t picture = 16 * 16 * 4;
    cache.SetLimits(1000, 2 * picture);
    cache.BeginFrame(0);
    cache.Insert("old0", {16, 16}, Texture(16, 16));
    cache.Insert("old1", {16, 16}, Texture(16, 16));
    cache.BeginFrame(1);
    cache.Insert("new0", {16, 16}, Texture(16, 16));
    EXPECT_EQ(cache.entryCount(), 2);  // one old picture made room
    cache.Reserve(picture);            // before a picture is made, room for it
    EXPECT_EQ(cache.entryCount(), 1);
    // This frame's own pictures stay, over the budget.
    cache.Insert("new1", {16, 16}, Texture(16, 16));
    cache.Insert("new2", {16, 16}, Texture(16, 16));
    EXPECT_EQ(cache.entryCount(), 3);
    for (const char* name : {"new0", "new1", "new2"}) EXPECT_NE(cache.Find(name, {16, 16}), nullptr) << name;
}

TEST_F(TextureCacheTest, KeepsTheMostRecentlyUsedWithinItsBudget) {
    cache.SetLimits(1000, 3 * 16 * 16 * 4);
    for (int i = 0; i < 3; ++i) {
        cache.BeginFrame(i);
        cache.Insert("p" + std::to_string(i), {16, 16}, Texture(16, 16));
    }
    cache.BeginFrame(3);
    cache.Find("p0", {16, 16});  // used again: now among the newest
    for (int i = 4; i < 6; ++i) {
        cache.BeginFrame(i);
        cache.Insert("p" + std::to_string(i), {16, 16}, Texture(16, 16));
    }
    cache.Trim();
    EXPECT_EQ(cache.entryCount(), 3);
    EXPECT_NE(cache.Find("p0", {16, 16}), nullptr);
    EXPECT_EQ(cache.Find("p1", {16, 16}), nullptr);
    EXPECT_EQ(cache.Find("p2", {16, 16}), nullptr);
    EXPECT_NE(cache.Find("p5", {16, 16}), nullptr);
}

TEST_F(TextureCacheTest, MakesEverySizeOfAStillPictureAndOnlySettledSizesOfAMovingOne) {
    // Frame 1: a fresh screen shows one picture at two sizes; both are made.
    cache.BeginFrame(1);
    EXPECT_EQ(cache.OnMiss("tile", {10, 10}), TextureCache::Miss::Make);
    cache.Insert("tile", {10, 10}, Texture(10, 10));
    EXPECT_EQ(cache.OnMiss("tile", {20, 20}), TextureCache::Miss::Make);
    cache.Insert("tile", {20, 20}, Texture(20, 20));
    // Frames 2 to 4: it grows one pixel a frame; each new size borrows the nearest texture.
    for (int frame = 2; frame <= 4; ++frame) {
        cache.BeginFrame(frame);
        const int size = 20 + frame;
        EXPECT_EQ(cache.OnMiss("tile", {size, size}), TextureCache::Miss::UseNearest) << frame;
        auto* near =
            cache.Nearest("tile", [&](const TextureCache::Variant& v) { return std::abs(v.a - size); });
        ASSERT_NE(near, nullptr);
        EXPECT_EQ(near->width, 20);
    }
    // Frame 5: it stopped at 24, asked for twice running, so it is made.
    cache.BeginFrame(5);
    EXPECT_EQ(cache.OnMiss("tile", {24, 24}), TextureCache::Miss::Make);
    // Another picture is not affected by this one's movement.
    EXPECT_EQ(cache.OnMiss("other", {24, 24}), TextureCache::Miss::Make);
}
