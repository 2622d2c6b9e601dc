/*
 * Checks how a saved window rectangle is fitted to the displays present, and how it goes through a
 * key-value store. OnScreen takes the display rectangles and returns a placement that is compared
 * whole, position and size; Load gives nothing when the stored text is absent or unusable.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"
#include "runtime/platform/MemoryKeyValueStore.h"

namespace tritile::test {
namespace {

TEST(WindowPlacement, AWindowOffEveryDisplayComesBackOnTheFirst) {
    // Two side by side: a laptop's screen and a wider monitor to its right, a little lower.
    const std::vector<SDL_Rect> displays = {{0, 0, 1366, 740}, {1366, 100, 2560, 1400}};
    struct Case {
        const char* what;
        WindowPlacement left, opens;
    };
    // A window that cannot be gripped is cut to the first display's size and centred there: 540 x
    // 960 at 4200 becomes 540 x 740 with x = (1366 - 540) / 2 = 413. One still in reach keeps its
    // corner, even when its size is cut.
    const Case cases[] = {
        {"on the first", {100, 50, 540, 700}, {100, 50, 540, 700}},
        {"on the second", {2000, 300, 540, 960}, {2000, 300, 540, 960}},
        {"half off an edge, still grippable", {1200, 100, 540, 600}, {1200, 100, 540, 600}},
        {"where a third display was", {4200, 100, 540, 960}, {413, 0, 540, 740}},
        {"above the top: the title bar out of reach", {100, -300, 540, 700}, {413, 20, 540, 700}},
        {"across the two", {1340, 100, 540, 600}, {1340, 100, 540, 600}},
        {"a sliver too thin to grip", {-500, 100, 540, 600}, {413, 70, 540, 600}},
        {"larger than its display", {10, 10, 3000, 2000}, {10, 10, 1366, 740}},
        {"edges past the largest int", {2147483000, 2147483000, 2000, 2000}, {0, 0, 1366, 740}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left.OnScreen(displays), c.opens) << c.what;
    const WindowPlacement anywhere{-9000, -9000, 540, 960};
    EXPECT_EQ(anywhere.OnScreen({}), anywhere) << "no display known: left alone";
}

TEST(WindowPlacement, IsKeptInTheSaveUnderItsOwnKey) {
    MemoryKeyValueStore store;
    EXPECT_FALSE(WindowPlacement::Load(store));
    // The negative x must survive the round trip.
    const WindowPlacement placed{-20, 35, 720, 1280};
    ASSERT_TRUE(placed.Save(store));
    EXPECT_EQ(WindowPlacement::Load(store), placed);
    for (const char* bad : {"not json", "{\"x\":\"left\"}", "{\"width\":0}", "{\"height\":-4}"}) {
        store.Set(WindowPlacement::kKey, bad);
        EXPECT_FALSE(WindowPlacement::Load(store)) << bad;
    }
}

}  // namespace
}  // namespace tritile::test
