#pragma once
// The hub as the game lays it out, headless: the level catalogue woken just before it, the time bar with
// three star icons and three markers, the level title, the header pieces, a popup manager with a "result"
// popup, the sounds, the scripted ad service and the test application; on request the board as well, so that
// a level's set-up deals for real. The layout is configured while its managers sleep, then woken by one
// frame.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LayoutText.h"
#include "board/PlayingManager.h"
#include "game/AssetManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/AudioSource.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/Popup.h"
#include "ui/PopupFrame.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace tritile::test {

// Stands for the result popup: keeps what it was opened with.
class ShownPopup : public Popup {
  public:
    using Popup::OnShowing;
    std::vector<int> shownWith;
    void OnShowing(const PopupData& inData) override {
        shownWith.clear();
        for (const std::any& value : inData) shownWith.push_back(std::any_cast<int>(value));
    }
};

struct FlowTable;

// What to lay out: FlowOptions().Levels(12).WithBoard().Configure([](FlowTable& t) { ... }).
struct FlowOptions {
    int normalLevels = 5;
    int dailyLevels = 2;
    bool withBoard = false;
    // Runs on the sleeping manager, before start-up; the store and texts may be filled here too.
    std::function<void(FlowTable&)> configure;

    FlowOptions& Levels(int normal) {
        normalLevels = normal;
        return *this;
    }
    FlowOptions& WithBoard() {
        withBoard = true;
        return *this;
    }
    FlowOptions& Configure(std::function<void(FlowTable&)> f) {
        configure = std::move(f);
        return *this;
    }
};

struct FlowTable {
    static constexpr float kFrame = 1 / 60.f;
    static constexpr float kMarkerWidth = 40;
    static constexpr float kMarkerY = 12;

    explicit FlowTable(const FlowOptions& options = FlowOptions()) : game(store) {
        Scene& scene = game.scene;
        game.AddLevels(options.normalLevels, options.dailyLevels);

        GameObject* speaker = scene.CreateObject("SoundManager");
        sounds = speaker->AddComponent<SoundManager>();
        sounds->soundSource = speaker->AddComponent<AudioSource>();
        for (const char* id : {"startplay", "win", "gameover"}) sounds->soundClipInfors.push_back({id, id});

        GameObject* popupRoot = scene.CreateUIObject("Popups");
        popupRoot->rect()->sizeDelta = {1080, 1920};
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        result = PopupFrame::Create<ShownPopup>(*popupRoot, "Result", {800, 900});
        popups->popupInfos.push_back({"result", result});
        dailyBonus = PopupFrame::Create<ShownPopup>(*popupRoot, "Daily Bonus", {800, 600});
        popups->popupInfos.push_back({GameManager::kDailyBonusPopup, dailyBonus});

        GameObject* managers = scene.CreateObject("Managers");
        managers->SetActive(false);
        levels = managers->AddComponent<DataGameContainer>();
        if (options.withBoard) {
            managers->AddComponent<AssetManager>()->tilesContainer = scene.CreateObject("Tiles");
            playing = managers->AddComponent<PlayingManager>();
            playing->tileContainer = scene.CreateObject("Board");
            GameObject* tray = scene.CreateObject("SelectBox");
            playing->tileSelectedContainer = tray;
            for (int i = 0; i < 6; ++i) playing->tilesPointSelectNormal.push_back(tray->CreateChild("Slot"));
            for (int i = 0; i < 5; ++i) playing->tilesPointSelectDaily.push_back(tray->CreateChild("Slot"));
        }
        manager = managers->AddComponent<GameManager>();
        game.manager = manager;
        BuildTimeBar(scene);
        manager->levelNameText = scene.CreateUIObject("Level Name")->AddComponent<Text>();
        for (int i = 0; i < 7; ++i)
            manager->headerObjs.push_back(scene.CreateObject("Header " + std::to_string(i)));
        manager->dataInGameDefault.tutorial = false;
        if (options.configure) options.configure(*this);
        managers->SetActive(true);
        scene.Step(kFrame);  // Start: the popups initialise, the board listens for StartLevel
    }

    GameManager& Manager() { return *manager; }
    Scene& scene() { return game.scene; }
    const DataGameContainer::Levels& Normal() const { return levels->GetLevelsNormalData(); }
    const DataGameContainer::Levels& Daily() const { return levels->GetLevelsDailyData(); }

    // Which star icons are shown, in order.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        for (const Ref<GameObject>& star : manager->stars) shown.push_back(star->activeSelf());
        return shown;
    }
    float Fill() const { return manager->progressTime->fillAmount; }

    // Records every ResultRecorded.
    void ListenForResults() {
        manager->ResultRecorded.Subscribe(
            [this](const std::array<int, 3>& data) { results.push_back(data); });
    }

    CountingStore store;  // outlives the scene, which GameScene owns with the other services
    GameScene game;
    ScriptedAdProvider& ads = game.ads;
    HeardSounds& heard = game.heard;
    GameManager* manager = nullptr;
    DataGameContainer* levels = nullptr;
    PlayingManager* playing = nullptr;
    SoundManager* sounds = nullptr;
    PopupManager* popups = nullptr;
    ShownPopup* result = nullptr;
    ShownPopup* dailyBonus = nullptr;  // stands for the daily bonus, which a new player's first start opens
    std::vector<std::array<int, 3>> results;

  private:
    void BuildTimeBar(Scene& scene) {
        GameObject* bar = scene.CreateUIObject("Time Bar");
        manager->progressTime = bar->AddComponent<Image>();
        for (int i = 0; i < 3; ++i) {
            manager->stars.push_back(bar->CreateUIChild("Star " + std::to_string(i)));
            GameObject* marker = bar->CreateUIChild("Marker " + std::to_string(i));
            marker->rect()->sizeDelta = {kMarkerWidth, kMarkerWidth};
            marker->rect()->anchoredPosition = {0, kMarkerY};
            manager->starsRect.push_back(marker);
        }
    }
};

}  // namespace tritile::test
