#pragma once
// The board as the game lays it out, headless: a camera over the board, the hub, the tile pool, the play
// controller with both modes' tray anchors, and the scripted ad service. Levels start in GameManager's
// order; taps go through the pointer at the tiles' screen positions, one frame down and one frame up.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LayoutText.h"
#include "TestServices.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "runtime/core/Camera.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace tritile::test {

// A layer of isolated tiles (no side neighbours): every tile is free from the start. Rows 0, 3, 6, ... and
// columns 0, 3, ..., 15, `count` tiles in all.
inline Cells IsolatedTiles(int count) {
    Cells cells;
    for (int i = 0; i < count; ++i) cells.push_back({(i / 6) * 3, (i % 6) * 3});
    return cells;
}

class PlayTable : public TestServices {
  public:
    static constexpr float kFrame = 1 / 60.f;

    explicit PlayTable(std::uint64_t seed = 7) : scene(seed) {
        ProvideTo(scene);
        GameObject* eye = scene.CreateObject("Main Camera");
        eye->SetLocalPosition({0.3f, 5.4f, 0});
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 5.2f;

        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        game->dataInGame.tutorial = false;
        game->ResultRecorded.Subscribe([this](std::array<int, 3>) { results.push_back(scene.time().now); });
        GameObject* speaker = scene.CreateObject("SoundManager");
        sounds = speaker->AddComponent<SoundManager>();
        sounds->soundSource = speaker->AddComponent<AudioSource>();
        sounds->soundClipInfors = {{"tile_touch", "touch"},
                                   {"tile_completed", "completed"},
                                   {"tile_completed_1", "completed_1"},
                                   {"tile_completed_2", "completed_2"},
                                   {"tile_completed_3", "completed_3"},
                                   {"tile_completed_4", "completed_4"},
                                   {"tile_completed_5", "completed_5"},
                                   {"tray_warning", "warning"},
                                   {"secondchance", "chance"},
                                   {"win", "win"},
                                   {"gameover", "gameover"}};
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        GameObject* offer = scene.CreateUIObject("SecondChance");
        popups->popupInfos.push_back({"secondchance", offer->AddComponent<Popup>()});
        offer->SetActive(false);

        GameObject* pool = scene.CreateObject("Tiles");
        assets = scene.CreateObject("AssetManager")->AddComponent<AssetManager>();
        assets->tilesContainer = pool;

        GameObject* board = scene.CreateObject("Board");
        tray = scene.CreateObject("SelectBox");
        tray->SetLocalPosition({0.3f, 1.4f, 0});
        playing = scene.CreateObject("PlayingManager")->AddComponent<PlayingManager>();
        playing->tileContainer = board;
        playing->tileSelectedContainer = tray;
        for (int i = 0; i < 6; ++i) playing->tilesPointSelectNormal.push_back(Slot("Normal", i, 2.5f));
        for (int i = 0; i < 5; ++i) playing->tilesPointSelectDaily.push_back(Slot("Daily", i, 2.f));
        Frame();  // Start: the play controller hears StartLevel from now on
    }

    // GameManager's level start: the flag, Reset, SetUpBoard, then the StartLevel event.
    void StartLevel(const std::string& text, GameMode mode = GameMode::NORMAL) {
        auto level = std::make_shared<LevelData>();
        level->data = {"test", text};
        game->currentLevelData = level;
        game->gameMode = mode;
        game->IsActiveButton = false;
        game->IsPlayingAnimation = true;
        playing->Reset();
        playing->SetUpBoard();
        game->StartLevel.Raise();
    }
    void StartLevel(const std::vector<Cells>& layers, int faces, GameMode mode = GameMode::NORMAL) {
        StartLevel(LayoutText(layers, std::to_string(faces)), mode);
    }
    // Until every layer has glided in and taps count.
    void Settle() { Advance(0.4f * static_cast<float>(game->MaxLayerInGame) + 0.6f); }

    void Frame() {
        scene.Step(kFrame);
        scene.input().BeginFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Advance(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    // Frames until `seconds` have passed since `start` (game time of an earlier frame).
    void AdvanceTo(Ticks start, float seconds) {
        while (!Reached(scene.time().now - start, ToTicks(seconds))) Frame();
    }

    // A tap: pointer down in one frame, up in the next. Returns the game time of the frame that saw it go
    // down, when the pick is made.
    Ticks Tap(Vec3 world) {
        const Vec2 screen = camera->WorldToScreenPoint(world);
        scene.input().PointerDown(screen);
        Frame();
        const Ticks down = scene.time().now;
        scene.input().PointerUp(screen);
        Frame();
        return down;
    }
    Ticks Tap(const TileObj* tile) { return Tap(tile->gameObject()->position()); }

    // The first tile on the board with that face and free to pick; null if none.
    TileObj* Free(int face) const {
        for (TileObj* t : playing->tilesOnLevel)
            if (t->GetID() == face && t->CanClick() && !t->TileOnBoxSelected) return t;
        return nullptr;
    }
    // Faces in creation order, one per three: the faces as the deal chose them.
    std::vector<int> FacesOfThrees() const {
        std::vector<int> faces;
        for (std::size_t i = 0; i < playing->tilesOnLevel.size(); i += 3)
            faces.push_back(playing->tilesOnLevel[i]->GetID());
        return faces;
    }
    std::vector<int> TrayFaces() const {
        std::vector<int> faces;
        for (const TileObj* t : playing->tilesSelected) faces.push_back(t->GetID());
        return faces;
    }
    Vec3 SlotPosition(int i) const { return playing->tilesPointSelect.at(i)->position(); }

    Scene scene;
    Camera* camera = nullptr;
    GameManager* game = nullptr;
    std::vector<Ticks> results;  // when GameManager recorded a level's result
    SoundManager* sounds = nullptr;
    PopupManager* popups = nullptr;
    AssetManager* assets = nullptr;
    PlayingManager* playing = nullptr;
    GameObject* tray = nullptr;

  private:
    Ref<GameObject> Slot(const std::string& mode, int i, float middle) {
        GameObject* slot = tray->CreateChild(mode + "Slot" + std::to_string(i));
        slot->SetLocalPosition({(static_cast<float>(i) - middle) * 0.7f, 0, 0});
        return slot;
    }
};

}  // namespace tritile::test
