// One frame of the largest development level while gold icons fly to the gold display (twelve: four grants
// of three pieces), each landing adding its share and saving; against the same frame with none flying.
#include <benchmark/benchmark.h>

#include <vector>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "game/AssetManager.h"
#include "game/ResourcesMoveEffect.h"

using namespace tritile;

namespace {

void BM_FrameWithFlyingIcons(benchmark::State& state) {
    test::WholeGame game(1, 30);
    game.PlayFor(4);  // dealt and under way
    GameManager& hub = *game.session->gameObject()->GetComponent<GameManager>();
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
}
BENCHMARK(BM_FrameWithFlyingIcons)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

// The hint's search over the same board, both passes (nothing in the tray: the board case over the free
// tiles, then over every tile), the picks it starts dropped so the board stays as it is.
void BM_HintSearch(benchmark::State& state) {
    test::WholeGame game(1, 30);
    game.PlayFor(4);
    PlayingManager& playing = *PlayingManager::Instance(game.scene);
    game.scene.log().SetSink([](LogLevel, std::string_view) {});  // the search writes diagnostic lines
    for (auto _ : state) {
        benchmark::DoNotOptimize(playing.BoosterHint(false));
        playing.StopAllRoutines();
    }
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMicrosecond);
