#pragma once
// A scene with the hub and the services its start-up reads; the packed texts are filled before the hub is
// made, as the assets exist before the game starts.
#include <gtest/gtest.h>

#include <chrono>

#include "game/FixedCalendarClock.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MemoryTextLoader.h"
#include "runtime/platform/TestAppServices.h"

namespace tritile::test {

struct LanguageScene {
    LanguageScene() {
        scene.log().SetSink(lines.AsSink());
        scene.Provide<KeyValueStore>(&store);
        scene.Provide<TextLoader>(&texts);
        scene.Provide<CalendarClock>(&clock);
        scene.Provide<AppServices>(&app);
    }
    GameManager& Manager() {
        if (!manager) manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        return *manager;
    }

    // Declared first so that they outlive the scene's teardown.
    LogCapture lines;
    MemoryKeyValueStore store;
    MemoryTextLoader texts;
    FixedCalendarClock clock{std::chrono::year{2024} / 3 / 15};
    TestAppServices app;
    Scene scene;
    GameManager* manager = nullptr;
};

}  // namespace tritile::test
