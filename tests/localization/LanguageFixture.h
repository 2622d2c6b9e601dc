#pragma once
// A scene with the hub and the services its start-up reads; the packed texts are filled before the hub is
// made, as the assets exist before the game starts.
#include <gtest/gtest.h>

#include "TestServices.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"

namespace tritile::test {

struct LanguageScene : TestServices {
    LanguageScene() {
        scene.log().SetSink(lines.AsSink());
        ProvideTo(scene);
    }
    GameManager& Manager() {
        if (!manager) manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        return *manager;
    }

    LogCapture lines;  // declared first so that it outlives the scene's teardown
    Scene scene;
    GameManager* manager = nullptr;
};

}  // namespace tritile::test
