#pragma once
// The whole game laid out as the program lays it out, with the shipped levels, logic only, driven frame by
// frame with the bot's taps: for scenario tests and the bot benchmark.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountingStore.h"
#include "app/AutoPlayer.h"
#include "app/GameLayout.h"
#include "app/PlaySession.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/ScriptedAdProvider.h"
#include "runtime/platform/TestAppServices.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/NullBackend.h"
#include "runtime/render/WorldLayer.h"

namespace tritile::test {

struct WholeGame {
    CountingStore store;
    AssetTextLoader texts{TRITILE_SOURCE_ASSETS};
    ScriptedAdProvider ads;
    TestAppServices app;
    NullBackend screen{{1080, 1920}};
    std::vector<std::string> lines;
    Scene scene{11};
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;
    AutoPlayer bot;
    PlaySession* session = nullptr;

    // `saved`: what the store holds when the game starts.
    explicit WholeGame(int levels, std::optional<int> campaignLevel = {},
                       const KeyValueStore::Entries& saved = {}) {
        store.SetAll(saved);
        scene.Provide<KeyValueStore>(&store);
        scene.Provide<TextLoader>(&texts);
        scene.Provide<AdProvider>(&ads);
        scene.Provide<AppServices>(&app);
        scene.Provide<DrawTarget>(&screen.target());
        layers = std::make_unique<LayerStack>(scene);
        world = std::make_unique<WorldLayer>(scene);
        GameLayout layout = BuildGameLayout(scene);
        session = layout.game->gameObject()->AddComponent<PlaySession>();
        session->levelsToPlay = levels;
        session->campaignLevel = campaignLevel;
        session->onResultLine = [this](const std::string& line) { lines.push_back(line); };
    }
    ~WholeGame() {
        world.reset();
        layers.reset();
    }
    // Frames as the program runs them: the bot's taps, then one step.
    void PlayFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && session->levelsPlayed() < session->levelsToPlay;
             ++i) {
            scene.input().BeginFrame();
            bot.Feed(scene, scene.input());
            scene.Step(1 / 60.f);
        }
    }
};

}  // namespace tritile::test
