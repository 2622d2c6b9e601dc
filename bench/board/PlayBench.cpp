// The board in play: setting up the largest development level (graph, deal, locks) and one frame of play
// logic with 300 tiles on the board while tiles move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "board/BoardGraph.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "runtime/core/Camera.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/NoAdProvider.h"

using namespace tritile;

namespace {

std::string ReadLevel(const std::string& path) {
    std::ifstream in(std::string(TRITILE_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `count` tiles side by side, eight a row, on every other row from the top.
std::string TileRows(int count) {
    std::string line(BoardGraph::LAYER_LENGTH, '0');
    for (int i = 0; i < count; ++i)
        line[static_cast<std::size_t>((i / 8) * 2 * BoardGraph::GRID_HEIGHT + (i % 8) * 2)] = '1';
    return line;
}

// The board scene headless, as the game lays it out: camera, hub, pool, play controller and tray anchors.
struct Board {
    NoAdProvider ads;
    MemoryKeyValueStore store;
    Scene scene{42};
    GameManager* game;
    PlayingManager* playing;
    GameObject* tray;

    Board() {
        scene.Provide<AdProvider>(&ads);
        scene.Provide<KeyValueStore>(&store);
        scene.log().SetSink([](LogLevel, std::string_view) {});
        GameObject* eye = scene.CreateObject("Main Camera");
        eye->SetPosition({0.3f, 5.2f, 0});
        eye->AddComponent<Camera>()->orthographicSize = 5.5f;
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        game->dataInGame.tutorial = false;
        auto* assets = scene.CreateObject("AssetManager")->AddComponent<AssetManager>();
        assets->tilesContainer = scene.CreateObject("Tiles");
        tray = scene.CreateObject("SelectBox");
        tray->SetPosition({0.3f, 1.2f, 0});
        playing = scene.CreateObject("PlayingManager")->AddComponent<PlayingManager>();
        playing->tileSelectedContainer = tray;
        for (int i = 0; i < 6; ++i) {
            GameObject* slot = tray->CreateChild("Slot");
            slot->SetLocalPosition({(static_cast<float>(i) - 2.5f) * 0.7f, 0, 0});
            playing->tilesPointSelectNormal.push_back(slot);
        }
        scene.Step(1 / 60.f);
    }
    void StartLevel(const std::string& text) {
        auto level = std::make_shared<LevelData>();
        level->data = {"bench", text};
        game->currentLevelData = level;
        game->IsActiveButton = false;
        game->IsPlayingAnimation = true;
        playing->Reset();
        playing->SetUpBoard();
        game->StartLevel.Raise();
    }
    void Frame() {
        scene.Step(1 / 60.f);
        scene.input().BeginFrame();
    }
};

void BM_SetUpLargestLevel(benchmark::State& state) {
    Board board;
    const std::string text = ReadLevel("assets/DataFile/Normal/190.txt");
    for (auto _ : state) {
        board.StartLevel(text);  // the graph and the deal
        // Frames are at most 0.1 s long: after 0.2 s every tile looks around, 0.01 s later it evaluates its
        // lock.
        board.scene.Step(0.1f);
        board.scene.Step(0.1f);
        board.scene.Step(0.01f);
    }
    if (board.playing->tilesCanClick.empty()) state.SkipWithError("the locks were not evaluated");
    state.counters["tiles"] = static_cast<double>(board.playing->TotalTilesInGame());
    state.counters["free"] = static_cast<double>(board.playing->tilesCanClick.size());
}

void BM_PlayFrame300Tiles(benchmark::State& state) {
    Board board;
    std::string text = "bench\n8\n10\n20\n";
    for (int count : {80, 80, 80, 60}) text += TileRows(count) + "\n";
    board.StartLevel(text);
    for (int i = 0; i < 150; ++i) board.Frame();  // every layer has landed

    // Five tiles in the tray follow their anchors, which move now and then; thirty glide about the board;
    // the pointer goes down on the board every frame, so the pick test runs its query.
    for (int i = 0; i < 5; ++i) board.playing->SetSelectedTile(board.playing->tilesCanClick.front(), false);
    std::vector<TileObj*> gliding(board.playing->tilesOnLevel.begin(),
                                  board.playing->tilesOnLevel.begin() + 30);
    const Vec2 empty = board.scene.mainCamera()->WorldToScreenPoint({-2.9f, 2.5f, 0});
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        if (frame % 20 == 1) {
            const float shift = frame % 40 == 1 ? 1.f : -1.f;
            auto& anchors = board.playing->tilesPointSelect;
            for (auto& anchor : anchors) anchor->SetPosition(anchor->position() + Vec3{shift, 0, 0});
            for (std::size_t i = 0; i < board.playing->tilesSelected.size(); ++i)
                board.playing->tilesSelected[i]->Move(*anchors[std::min(i, anchors.size() - 1)].get());
        }
        if (frame % 30 == 1)
            for (TileObj* t : gliding)
                board.scene.tweener().Move(*t->gameObject(), t->GetOriginPosition() + Vec3{0.3f, 0, 0}, 0.4f);
        board.scene.input().PointerDown(empty);
        board.Frame();
        board.scene.input().PointerUp(empty);
    }
    state.counters["tiles"] = static_cast<double>(board.playing->TotalTilesInGame() + 5);
}

}  // namespace

BENCHMARK(BM_SetUpLargestLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrame300Tiles)->Unit(benchmark::kMicrosecond);
