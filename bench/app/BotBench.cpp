// A whole game of the largest development level played by the bot, headless, with the fixed frame step and
// nothing drawn: how many such levels a second the machine gets through.
#include <benchmark/benchmark.h>

#include "WholeGame.h"

using namespace tritile;

namespace {

void BM_BotPlaysTheLargestLevel(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        // A player past the guided first level: the bot plays the level as it is, not its guide.
        test::WholeGame game(1, 190, false, {{"DataInGame", R"({"tutorial":false})"}});
        const auto before = game.scene.time().frameCount;
        game.PlayFor(900);
        frames += static_cast<int>(game.scene.time().frameCount - before);
        if (game.lines.size() != 1) state.SkipWithError("the level did not end");
    }
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotPlaysTheLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
