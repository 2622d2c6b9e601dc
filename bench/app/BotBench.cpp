// A whole game of the largest development level played by the bot, headless, with the fixed frame step and
// nothing drawn: how many such levels a second the machine gets through. At the bot's own pace (a tap every
// 0.5 s of game time) a level lasts about 10,000 frames whatever the logic costs, so its rate is the cost of
// a frame; at the quickest pace (a tap every other frame, whenever a tile has landed) it is the cost of the
// game's own work for the level.
#include <benchmark/benchmark.h>

#include "WholeGame.h"

using namespace tritile;

namespace {

// state.range(0): milliseconds of game time between taps.
void BM_BotPlaysTheLargestLevel(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        // A player past the guided first level: the bot plays the level as it is, not its guide.
        test::WholeGame game(1, 190, false, {{"DataInGame", R"({"tutorial":false})"}});
        game.bot.tapInterval = static_cast<float>(state.range(0)) / 1000;
        const auto before = game.scene.time().frameCount;
        game.PlayFor(900);
        frames += static_cast<int>(game.scene.time().frameCount - before);
        if (game.lines.size() != 1) state.SkipWithError("the level did not end");
    }
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["us/frame"] = benchmark::Counter(
        static_cast<double>(frames) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BotPlaysTheLargestLevel)->ArgName("tapMs")->Arg(500)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
