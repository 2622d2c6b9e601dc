// A frame of the level select on the shipped layout, logic only: at rest, and while the pointer drags the
// pages to and fro (the strip follows, the snap waits for the release). The difference is what a drag costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "WholeGame.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ScrollSnapRect.h"

using namespace tritile;

namespace {

void BM_LevelSelectFrame(benchmark::State& state) {
    const bool dragging = state.range(0) != 0;
    test::WholeGame game(0, {}, false, {{"DataInGame", R"({"lastLevel":12,"tutorial":false})"}});
    game.Wait(1.5f);
    game.CloseDailyBonus();  // offered on a day's first start
    if (!game.TapButton("Levels")) state.SkipWithError("no Levels button");
    game.Wait(1);
    if (ScreenManager::Instance(game.scene)->CurrentScreenId() != "levels") state.SkipWithError("not opened");
    const Vec2 from{540, 900};
    Input& input = game.scene.input();
    input.BeginFrame();
    input.PointerMove(from);
    if (dragging) input.PointerDown(from);
    game.scene.Step(1 / 60.f);
    const ScrollSnapRect* pager = game.scene.FindComponent<ScrollSnapRect>();
    const float rest = pager->StripPosition().x;
    float farthest = 0;
    int frame = 0;
    for (auto _ : state) {
        input.BeginFrame();
        if (dragging) {
            // Half a page either way and back, so the drag never settles on an edge.
            const float phase = static_cast<float>(frame++ % 120) / 120.f;
            input.PointerMove({from.x + 400 * (phase < 0.5f ? phase : 1 - phase) * 2 - 200, from.y});
        }
        game.scene.Step(1 / 60.f);
        farthest = std::max(farthest, std::abs(pager->StripPosition().x - rest));
    }
    state.counters["moved"] = farthest;  // how far the strip followed the pointer
}
BENCHMARK(BM_LevelSelectFrame)->ArgName("drag")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
