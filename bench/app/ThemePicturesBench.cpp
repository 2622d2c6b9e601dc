// Painting one theme's background at a tall phone's full size: what the first frame after a start or an
// equip pays before the picture sits in the texture cache.
#include <benchmark/benchmark.h>

#include "app/screens/ThemePictures.h"

using namespace tritile;

namespace {

void BM_PaintThemeBackground(benchmark::State& state) {
    const Sprite picture = ThemeBackground(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(picture.Rasterise(1080, 2340));
}
BENCHMARK(BM_PaintThemeBackground)->DenseRange(0, ThemeCount() - 1)->Unit(benchmark::kMillisecond);

void BM_PaintThemeIcon(benchmark::State& state) {
    const Sprite icon = ThemeIcon(static_cast<int>(state.range(0)), kThemeIconSize);
    for (auto _ : state) benchmark::DoNotOptimize(icon.Rasterise(400, 240));
}
BENCHMARK(BM_PaintThemeIcon)->DenseRange(0, ThemeCount() - 1)->Unit(benchmark::kMillisecond);

}  // namespace
