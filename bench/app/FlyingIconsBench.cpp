// One frame of the largest development level while gold icons fly to the gold display (twelve: four grants
// of three pieces), each landing adding its share and saving; against the same frame with none flying, and
// with a hint's picks under way besides.
#include <benchmark/benchmark.h>

#include <vector>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/AssetManager.h"
#include "game/ResourcesMoveEffect.h"

using namespace tritile;

namespace {

constexpr int kLevel = 190;  // the largest development level
// Frames of one hint sequence: its picks, then the buttons given back.
const int kHintFrames =
    static_cast<int>(60 * (3 * PlayingManager::kHintPickInterval + PlayingManager::kHintButtonsBack)) + 1;

// Tiles still on the board, neither picked nor matched.
int OnBoard(const PlayingManager& playing) {
    int left = 0;
    for (const TileObj* tile : playing.tilesOnLevel)
        if (!tile->IsCompleted && !tile->TileOnBoxSelected) ++left;
    return left;
}

// state.range(0) icons flying; state.range(1): a hint's picks running through every measured frame, the next
// one started (outside the measure) as each ends.
void BM_FrameWithFlyingIcons(benchmark::State& state) {
    test::WholeGame game(1, kLevel);
    game.PlayFor(4);  // dealt and under way
    GameManager& hub = *game.session->gameObject()->GetComponent<GameManager>();
    PlayingManager& playing = *PlayingManager::Instance(game.scene);
    const bool hinting = state.range(1) != 0;
    // Lines go nowhere in every case: the hint writes diagnostic ones, the landings' saves write theirs.
    game.scene.log().SetSink([](LogLevel, std::string_view) {});
    // Dealt afresh after a few hints, so the board stays about as full as the frames without a hint see it.
    const int dealt = OnBoard(playing);
    int hintFrame = kHintFrames, hints = 0, deals = 0, lost = 0;
    AssetManager& assets = *AssetManager::Instance(game.scene);
    std::vector<ResourcesMoveEffect*> icons;
    for (int i = 0; i < state.range(0); ++i) {
        ResourcesMoveEffect* icon = assets.RegisterGoldMove();
        icon->UpdateResource.Subscribe([&hub](float value) { hub.GoldMoveEffect(value); });
        icons.push_back(icon);
    }
    const Vec3 from{0, -3, 0};
    const Vec3 to = hub.goldIconPoint.get()->position();
    for (auto _ : state) {
        if (hinting && hintFrame++ >= kHintFrames) {
            state.PauseTiming();
            if (OnBoard(playing) < dealt - 15 || playing.IsGameOver || !playing.BoosterHint(false)) {
                lost += playing.IsGameOver;
                ++deals;
                playing.StopAllRoutines();
                hub.SetupGame(kLevel - 1);
                game.Wait(4);
                playing.BoosterHint(false);
            }
            hintFrame = 1;
            ++hints;
            state.ResumeTiming();
        }
        // A landed icon sets off again at once, so all of them are always on their way.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            ResourcesMoveEffect* icon = icons[i];
            if (icon->isUpdate) continue;
            icon->gameObject()->SetActive(true);
            icon->gameObject()->SetPosition(from);
            icon->Move(to, 1);
        }
        game.scene.input().BeginFrame();
        game.scene.Step(1 / 60.f);
    }
    if (hinting) {
        state.counters["hints"] = hints;
        state.counters["deals"] = deals;
        state.counters["lost"] = lost;  // a hint should never fill the tray
    }
}
BENCHMARK(BM_FrameWithFlyingIcons)
    ->ArgNames({"icons", "hint"})
    ->Args({0, 0})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The hint's search over the same board, both passes (nothing in the tray: the board case over the free
// tiles, then over every tile), the picks it starts dropped so the board stays as it is.
void BM_HintSearch(benchmark::State& state) {
    test::WholeGame game(1, kLevel);
    game.PlayFor(4);
    PlayingManager& playing = *PlayingManager::Instance(game.scene);
    game.scene.log().SetSink([](LogLevel, std::string_view) {});  // the search writes diagnostic lines
    for (auto _ : state) {
        benchmark::DoNotOptimize(playing.BoosterHint(false));
        playing.StopAllRoutines();
    }
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);
