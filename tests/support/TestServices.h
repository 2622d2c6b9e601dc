#pragma once
// The services a test scene of the game reads, each the test kind: an in-memory store that counts its writes
// (its own, or one shared by several scenes as the save outlives a run), packaged texts, a fixed calendar,
// the test application, the scripted ad service and a recording audio device. Fixtures derive from it, so the
// services are built before their scene and outlive its teardown.
#include <chrono>
#include <string>

#include "CountingStore.h"
#include "HeardSounds.h"
#include "LayoutText.h"
#include "game/FixedCalendarClock.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryTextLoader.h"
#include "runtime/platform/ScriptedAdProvider.h"
#include "runtime/platform/TestAppServices.h"

namespace tritile::test {

// Other services in place of the test ones, for the few scenes that need them.
struct OtherServices {
    TextLoader* texts = nullptr;
    AdProvider* ads = nullptr;
};

struct TestServices {
    static constexpr std::chrono::year_month_day kToday = std::chrono::year{2024} / 3 / 15;

    explicit TestServices(CountingStore* sharedStore = nullptr, std::chrono::year_month_day today = kToday)
        : store(sharedStore ? *sharedStore : ownStore), clock(today) {}
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    void ProvideTo(Scene& scene, const OtherServices& instead = {}) {
        scene.Provide<KeyValueStore>(&store);
        scene.Provide<TextLoader>(instead.texts ? instead.texts : &texts);
        scene.Provide<CalendarClock>(&clock);
        scene.Provide<AppServices>(&app);
        scene.Provide<AdProvider>(instead.ads ? instead.ads : &ads);
        scene.Provide<AudioDevice>(&heard);
        heard.scene = &scene;
    }

    // Campaign levels 1 to `normal` and daily levels 1 to `daily` among the packaged texts, each the smallest
    // level.
    void AddLevels(int normal, int daily = 0) {
        for (int n = 1; n <= normal; ++n) texts.Add("DataFile/Normal/" + std::to_string(n), ThreeTileLevel());
        for (int n = 1; n <= daily; ++n)
            texts.Add("DataFile/Daily/" + std::to_string(n), ThreeTileLevel("7", "6"));
    }

  private:
    CountingStore ownStore;

  public:
    CountingStore& store;
    MemoryTextLoader texts;
    FixedCalendarClock clock;
    TestAppServices app;
    ScriptedAdProvider ads;
    HeardSounds heard;
};

}  // namespace tritile::test
