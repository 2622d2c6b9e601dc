#include <gtest/gtest.h>

#include <vector>

#include "display/DeviceScreenChanged.h"
#include "runtime/core/Scene.h"

using namespace tritile;

// The start size raises nothing; each new size raises the start once and the updates every frame for three
// seconds from it, a second change inside the window extending it; turning the device counts as a change.
TEST(DeviceScreenChanged, AnnouncesEachNewSizeAndUpdatesForThreeSeconds) {
    Scene scene;
    scene.SetScreenSize({1080, 1920});
    auto* watcher = scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    std::vector<std::int64_t> starts;
    int updates = 0;
    watcher->OnScreenChangedStart.Subscribe([&] { starts.push_back(scene.time().frameCount); });
    watcher->OnScreenChangedUpdate.Subscribe([&] { ++updates; });

    scene.Advance(1);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(updates, 0);

    scene.SetScreenSize({1920, 1080});  // turned: same ratio, new size
    scene.Advance(1);
    scene.SetScreenSize({1600, 1080});
    scene.Advance(5);
    EXPECT_EQ(starts, (std::vector<std::int64_t>{61, 121}));
    EXPECT_EQ(watcher->currentWidth, 1600);
    EXPECT_EQ(watcher->currentHeight, 1080);
    // From frame 61 to the third second after frame 121: 60 + 181 frames (the last one on the edge).
    EXPECT_NEAR(updates, 241, 1);
}
