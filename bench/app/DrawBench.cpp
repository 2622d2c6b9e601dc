// Real frames of the real game, drawn offscreen by SDL's software renderer (a phone with no GPU help): the
// largest campaign level at rest, a frame of the fade from the menu to the board, and the start-up to the
// first drawn frame split into its phases. The program's own services and scene are used, so these are the
// frames a player sees. Only the drawing is timed; the game steps between frames untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/AutoPlayer.h"
#include "app/ProgramServices.h"
#include "app/RunScene.h"
#include "app/screens/DailyBonusPopupLayout.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/Screen.h"
#include "ui/ScreenManager.h"

// Under `valgrind --tool=callgrind --collect-atstart=no` only the timed draws are counted: instruction counts
// compare two builds where the shared machine makes times too noisy.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRITILE_COUNT_DRAWS() CALLGRIND_TOGGLE_COLLECT
#else
#define TRITILE_COUNT_DRAWS() ((void)0)
#endif

namespace fs = std::filesystem;
using namespace tritile;

namespace {

constexpr int kLargestLevel = 190;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A data folder of its own for each run: every start is a player's first.
struct FreshDataDir {
    fs::path path;
    FreshDataDir() {
        std::string pattern = (fs::temp_directory_path() / "tritile-drawbench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path = pattern;
    }
    ~FreshDataDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct Program {
    FreshDataDir data;
    ProgramServices services;
    RunScene run;
    double openMs = 0, buildMs = 0;

    // `saved`: the player record the start finds (empty: a first start).
    Program(int width, int height, std::optional<int> level, const std::string& saved = "") {
        CommandLine o;
        o.width = width, o.height = height;
        o.headless = true;
        o.dataDir = data.path.string();
        o.assetsDir = TRITILE_SOURCE_ASSETS;
        o.level = level;
        o.seed = 11;
        auto start = Clock::now();
        if (services.Open(o)) throw std::runtime_error("the services did not open");
        openMs = MsSince(start);
        if (!saved.empty()) services.store->Set("DataInGame", saved);
        start = Clock::now();
        if (run.Build(services)) throw std::runtime_error("the scene was not built");
        buildMs = MsSince(start);
    }
    Scene& scene() { return *run.scene; }
    void Step() {
        scene().input().BeginFrame();
        scene().Step(1 / 60.f);
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
    }
    // One frame drawn as the program draws it; its time in milliseconds.
    double Draw() {
        const auto start = Clock::now();
        Render("");
        return MsSince(start);
    }
    // `png`: where to save the frame, if anywhere.
    void Render(const std::string& png) {
        Renderer* renderer = services.backend->renderer();
        if (renderer && run.interfaceRoot) renderer->SetBorderScale(run.interfaceRoot->scaleFactor());
        services.backend->BeginFrame();
        run.layers->RenderFrame(services.backend->target());
        if (!png.empty()) services.backend->SavePng(png);
        services.backend->EndFrame();
    }
    // With DRAWBENCH_SHOTS=DIR, the frame drawn last as DIR/NAME-WxH.png, to look at what is measured.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("DRAWBENCH_SHOTS");
        if (!dir) return;
        const Vec2 size = services.backend->size();
        const std::string file = name + "-" + std::to_string(static_cast<int>(size.x)) + "x" +
                                 std::to_string(static_cast<int>(size.y)) + ".png";
        Step();
        Render((fs::path(dir) / file).string());
    }
    void Tap(Vec2 at) {
        scene().input().BeginFrame();
        scene().input().PointerMove(at);
        scene().input().PointerDown(at);
        scene().Step(1 / 60.f);
        scene().input().BeginFrame();
        scene().input().PointerUp(at);
        scene().Step(1 / 60.f);
    }
    bool TapButton(const std::string& name) {
        Button* button = AutoPlayer::PressableButton(scene(), name);
        if (!button) return false;
        Tap(Canvas::Of(*button->gameObject())->ScreenBounds(*button->gameObject()).Center());
        return true;
    }
};

// The largest level dealt and settled, redrawn frame after frame as its clock runs.
void BM_DrawLargestLevelSteady(benchmark::State& state) {
    // A player who has met every booster: no introduction over the board.
    Program game(
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kLargestLevel,
        R"({"tutorial":false,"tipsBoosterUndo":true,"tipsBoosterHint":true,"tipsBoosterShuffle":true})");
    game.Wait(4);
    for (int i = 0; i < 10; ++i) game.Step(), game.Draw();  // every picture made at its size
    game.Shot("steady");
    for (auto _ : state) {
        game.Step();
        TRITILE_COUNT_DRAWS();
        const double ms = game.Draw();
        TRITILE_COUNT_DRAWS();
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_DrawLargestLevelSteady)
    ->Args({1080, 1920})
    ->Args({1536, 2048})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The frames of the menu's fade into the board after Play, each drawn once as they come: their mean.
void BM_DrawMenuToBoardFadeFrame(benchmark::State& state) {
    Program game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), std::nullopt);
    game.Wait(0.5f);
    game.TapButton(kDailyBonusClose);  // the first start of the day offers the bonus
    game.Wait(1);
    for (int i = 0; i < 10; ++i) game.Step(), game.Draw();
    int frames = 0;
    bool shot = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Back at the menu with every picture made, as a player who has been there.
        AutoPlayer::ReturnToMenu(game.scene());
        game.Wait(1.5f);
        for (int i = 0; i < 3; ++i) game.Step(), game.Draw();
        if (!game.TapButton("Play")) state.SkipWithError("no Play button on the menu");
        state.ResumeTiming();
        ScreenManager* screens = ScreenManager::Instance(game.scene());
        Screen* menu = screens->GetScreenById(screens->HomeScreenId());
        Screen* board = screens->GetScreenById("game");
        double spent = 0;
        int n = 0;
        // The frames from the tap until the menu is gone and the board fully shown.
        while (n < 60 && (menu->CG()->alpha > 0 || board->CG()->alpha < 1)) {
            game.Step();
            TRITILE_COUNT_DRAWS();
            spent += game.Draw();
            TRITILE_COUNT_DRAWS();
            ++n;
            if (n == 6 && !shot) game.Shot("fade"), shot = true;
        }
        frames += n;
        state.SetIterationTime(spent / 1000 / std::max(n, 1));
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawMenuToBoardFadeFrame)
    ->Args({1080, 1920})
    ->Args({1536, 2048})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From nothing to the first frame drawn, as the program starts: the services (SDL, fonts, the save, the
// surface), the scene's layout, the first step, the first frame. Each phase is a counter in milliseconds.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    double open = 0, build = 0, step = 0, draw = 0;
    bool shot = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto game = std::make_unique<Program>(static_cast<int>(state.range(0)),
                                              static_cast<int>(state.range(1)), std::nullopt);
        auto t = Clock::now();
        game->Step();
        const double stepMs = MsSince(t);
        const double drawMs = game->Draw();
        state.SetIterationTime(MsSince(start) / 1000);
        if (!shot) game->Shot("first"), shot = true;
        open += game->openMs, build += game->buildMs, step += stepMs, draw += drawMs;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["services_ms"] = open / n;
    state.counters["layout_ms"] = build / n;
    state.counters["first_step_ms"] = step / n;
    state.counters["first_draw_ms"] = draw / n;
}
BENCHMARK(BM_StartUpToFirstFrame)
    ->Args({1080, 1920})
    ->Args({1536, 2048})
    ->Args({540, 960})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
