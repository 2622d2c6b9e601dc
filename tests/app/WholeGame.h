#pragma once
// The whole game laid out as the program lays it out, with the shipped levels, logic only, driven frame by
// frame with the bot's taps: for scenario tests and the bot benchmark.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TestServices.h"
#include "app/AutoPlayer.h"
#include "app/GameLayout.h"
#include "app/PlaySession.h"
#include "app/screens/DailyBonusPopupLayout.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/NullBackend.h"
#include "runtime/render/WorldLayer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/ScreenManager.h"

namespace tritile::test {

struct WholeGame : TestServices {
    AssetTextLoader assets{TRITILE_SOURCE_ASSETS};
    NullBackend screen;
    std::vector<std::string> lines;
    LogCapture log;
    Scene scene;
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;
    AutoPlayer bot;
    PlaySession* session = nullptr;

    // `simulatedAds`: the desktop's ad cards instead of the scripted service, drawn over the game.
    // `saved`: what the store holds when the game starts. `size` and `fonts`: the screen laid out for, and
    // the fonts its texts are measured with (none: an estimate). `seed`: the scene's, which deals the board.
    explicit WholeGame(int levels, std::optional<int> campaignLevel = {}, bool simulatedAds = false,
                       const KeyValueStore::Entries& saved = {}, Vec2 size = {1080, 1920},
                       FontLibrary* fonts = nullptr, std::uint64_t seed = 11)
        : screen(size, fonts), scene(seed) {
        scene.log().SetSink(log.AsSink());
        scene.SetScreenSize(size);
        store.SetAll(saved);
        AdProvider* cards =
            simulatedAds ? scene.CreateObject("Ads")->AddComponent<SimulatedAdProvider>() : nullptr;
        ProvideTo(scene, {.texts = &assets, .ads = cards});
        scene.Provide<DrawTarget>(&screen.target());
        layers = std::make_unique<LayerStack>(scene);
        world = std::make_unique<WorldLayer>(scene);
        GameLayout layout = BuildGameLayout(scene);
        session = layout.game->gameObject()->AddComponent<PlaySession>();
        session->levelsToPlay = levels;
        session->campaignLevel = campaignLevel;
        layout.game->offerDailyBonus = !campaignLevel;  // as the program starts a level named to it
        session->onResultLine = [this](const std::string& line) { lines.push_back(line); };
    }
    ~WholeGame() {
        world.reset();
        layers.reset();
    }
    // Puts a tile right under the first one of campaign level 1, overlapping it: the layout checks refuse it.
    void BreakLevelOne() {
        std::string& text = DataGameContainer::Instance(scene)->levelsNormalData[0]->data.text;
        std::size_t layer = 0;
        for (int n = 0; n < 4; ++n) layer = text.find('\n', layer) + 1;
        text[text.find('1', layer) + 17] = '1';
    }

    // Frames as the program runs them: the bot's taps, then one step.
    void PlayFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && session->levelsPlayed() < session->levelsToPlay;
             ++i)
            BotFrame();
    }
    void BotFrame() {
        scene.input().BeginFrame();
        bot.Feed(scene, scene.input());
        scene.Step(1 / 60.f);
    }
    // Lets the bot play until `done` holds, for at most `seconds`; whether it came to hold.
    template <class Done>
    bool PlayUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            BotFrame();
        }
        return done();
    }
    // Frames with no input at all.
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            scene.input().BeginFrame();
            scene.Step(1 / 60.f);
        }
    }
    // A tap as a player makes it: press, and a frame later release, on one spot.
    void Tap(Vec2 at) {
        scene.input().BeginFrame();
        scene.input().PointerMove(at);
        scene.input().PointerDown(at);
        scene.Step(1 / 60.f);
        scene.input().BeginFrame();
        scene.input().PointerUp(at);
        scene.Step(1 / 60.f);
    }
    // Taps the middle of the button of that name a player could press now; false when there is none.
    bool TapButton(const std::string& name) {
        Button* button = AutoPlayer::PressableButton(scene, name);
        if (!button) return false;
        Tap(Canvas::Of(*button->gameObject())->ScreenBounds(*button->gameObject()).Center());
        return true;
    }
    // Closes the daily bonus a fresh save's first start offers, unclaimed, for tests about something else.
    bool CloseDailyBonus() {
        Wait(0.5f);
        const bool closed = TapButton(kDailyBonusClose);
        Wait(0.5f);
        return closed;
    }
    // A campaign level (index from 0) on the board, dealt, past the guided first level and the boosters'
    // introductions.
    void PlayCampaignLevel(int index) {
        GameManager& game = *GameManager::Instance(scene);
        DataInGame& record = game.GetDataInGame();
        record.tutorial = false;
        record.tipsBoosterUndo = record.tipsBoosterHint = record.tipsBoosterShuffle = true;
        Wait(0.1f);
        game.SetGameMode(GameMode::NORMAL);
        game.SetupGame(index);
        ScreenManager::Instance(scene)->Show("game");
        Wait(6);
    }
    void BackKey() {
        scene.input().BeginFrame();
        scene.input().BackKey();
        scene.Step(1 / 60.f);
    }
    // What the store holds now: a later start on it is a restart on the same device.
    KeyValueStore::Entries StoreNow() const { return {store.values().begin(), store.values().end()}; }
};

// A whole game owned by the steps built on it, made before them (a base class comes first).
struct OwnedWholeGame {
    template <class... Args>
    explicit OwnedWholeGame(Args&&... args) : owned(std::forward<Args>(args)...) {}
    WholeGame owned;
};

}  // namespace tritile::test
