// A change of the screen's size in the middle of the largest level on the shipped layout, logic only: the
// frame that lays every screen out anew for the new size, then the camera's refit from scratch (the work the
// settled-width watcher starts once the layout has settled) and the frame whose update runs its zoom. The
// size goes between 1080 x 1920 and a pixel wider, so every iteration is a real change.
#include <benchmark/benchmark.h>

#include "WholeGame.h"
#include "camera/CameraAdjust.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"

using namespace tritile;

namespace {

void BM_Resize(benchmark::State& state) {
    test::WholeGame game(1, 190, false, {{"DataInGame", R"({"lastLevel":200,"tutorial":false})"}});
    game.Wait(2);
    CameraAdjust* adjust = CameraAdjust::Instance(game.scene);
    AdjustActionRectTransformChanged* settled =
        adjust ? adjust->adjustActionRectTransformChanged.get() : nullptr;
    if (!settled || !settled->action) state.SkipWithError("no settled-width refit");
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        game.scene.SetScreenSize({wide ? 1081.f : 1080.f, 1920});
        game.scene.Step(1 / 60.f);
        settled->action();
        game.scene.Step(1 / 60.f);  // the fit's zoom runs in this frame's update
    }
    state.counters["size"] = game.scene.mainCamera()->orthographicSize;
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMicrosecond);

// The same two frames without a change of size, to set the resize's cost apart from a frame's.
void BM_FrameAtRest(benchmark::State& state) {
    test::WholeGame game(1, 190, false, {{"DataInGame", R"({"lastLevel":200,"tutorial":false})"}});
    game.Wait(2);
    for (auto _ : state) {
        game.scene.Step(1 / 60.f);
        game.scene.Step(1 / 60.f);
    }
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
