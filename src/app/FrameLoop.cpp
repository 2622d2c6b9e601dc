#include "app/FrameLoop.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <optional>

#include "app/InputPump.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlError.h"

namespace tritile {

namespace {

constexpr long kHeadlessDefaultFrames = 600;  // ten seconds of game time

void SaveShot(RenderBackend& backend, const std::string& path, bool* saved) {
    try {
        const bool ok = backend.SavePng(path);
        if (saved) *saved = ok;
    } catch (const SdlError& err) {
        std::fprintf(stderr, "tritile: %s\n", err.what());
    }
}

}  // namespace

void FrameLoop::Draw(bool lastFrame) {
    Renderer* renderer = s_.backend->renderer();
    // Panel corners keep their designed size on every screen.
    if (renderer && run_.interfaceRoot) renderer->SetBorderScale(run_.interfaceRoot->scaleFactor());
    s_.backend->BeginFrame();
    run_.layers->RenderFrame(s_.backend->target());
    if (!run_.pendingShot.empty()) {
        SaveShot(*s_.backend, run_.pendingShot, nullptr);
        run_.pendingShot.clear();
    }
    if (lastFrame && !s_.options.screenshot.empty())
        SaveShot(*s_.backend, s_.options.screenshot, &screenshotSaved_);
    s_.backend->EndFrame();
}

int FrameLoop::Run() {
    const CommandLine& options = s_.options;
    Scene& scene = *run_.scene;
    const bool headless = s_.headless;
    // Frames drawn far apart must not pass for an animation: each picture is made at its own size.
    if (Renderer* renderer = s_.backend->renderer(); headless && renderer) renderer->SetMakeEverySize(true);

    // Headless runs end by themselves: after the bot's levels, the replay, or a budget of frames.
    const long frameBudget = options.frames.value_or(
        headless && !options.autoplay && !s_.replay && !run_.tour ? kHeadlessDefaultFrames : 0);
    std::optional<RecordingPlayer> player;
    if (s_.replay) player.emplace(*s_.replay);
    InputPump pump;
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    std::int64_t frame = 0;
    // Pauses come while a frame's events are read, before the frame is counted.
    const int pauseSubscription = s_.recorder ? s_.app->OnPause().Subscribe([this, &frame](bool paused) {
        s_.recorder->Pause(frame + 1, paused);
    })
                                              : 0;
    while (!s_.app->QuitRequested() && !(player && player->Done(frame))) {
        scene.input().BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (player) {  // a replay takes no input but a quit; its pauses are recorded
                if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) s_.app->HandleEvent(e);
                continue;
            }
            if (s_.app->HandleEvent(e)) continue;
            pump.Handle(e, scene.input(), s_.backend->pointerSpace(), s_.backend->size());
        }
        s_.app->Poll();
        if (s_.app->QuitRequested()) break;
        if (run_.bot) run_.bot->Feed(scene, scene.input());
        if (run_.tour) run_.tour->Feed(scene, scene.input());

        const Uint64 now = SDL_GetPerformanceCounter();
        Ticks step = headless ? InputRecording::kHeadlessStep : ToTicks((now - last) * tick);
        last = now;
        const Vec2 drawn = s_.backend->size();
        std::pair<int, int> size{static_cast<int>(drawn.x), static_cast<int>(drawn.y)};
        ++frame;
        if (player) {
            const auto applied = player->Apply(frame, scene.input());
            step = applied.step, size = applied.size;
            for (const bool paused : applied.pauses) s_.app->ReplayPause(paused);
            if (applied.home) AutoPlayer::ReturnToMenu(scene);
        }
        if (s_.recorder)
            s_.recorder->Frame(frame, step, size, scene.input().state(), run_.bot && run_.bot->wentHome());
        scene.SetScreenSize({static_cast<float>(size.first), static_cast<float>(size.second)});
        // The simulated notch follows the window: a new size gets its safe part again.
        if (options.safeArea && !(scene.screenSize() == safeAreaFor_)) {
            safeAreaFor_ = scene.screenSize();
            scene.SetSafeArea(options.safeArea->SafeArea(safeAreaFor_, &scene.log()));
        }
        scene.StepTicks(step);

        const bool lastFrame =
            (frameBudget > 0 && frame >= frameBudget) || run_.sessionDone || (player && player->Done(frame));
        if (!headless || (lastFrame && !options.screenshot.empty()) || !run_.pendingShot.empty())
            Draw(lastFrame);
        if (lastFrame) s_.app->Quit();

        Uint32 waitMs = 0;
        bool wait = false;
        if (!headless) {
            // Vsync paces the accelerated window; the software one waits for the next frame itself.
            const double budget = 1.0 / s_.app->targetFrameRate();
            const double spent = (SDL_GetPerformanceCounter() - now) * tick;
            wait = spent < budget;
            if (wait) waitMs = static_cast<Uint32>((budget - spent) * 1000);
        }
#ifdef __EMSCRIPTEN__
        // A page draws and takes input only while the game sleeps (the browser build's ASYNCIFY): every
        // frame does, a late or headless one too.
        emscripten_sleep(waitMs);
#else
        if (wait) SDL_Delay(waitMs);
#endif
    }
    if (pauseSubscription) s_.app->OnPause().Unsubscribe(pauseSubscription);
    if (!options.screenshot.empty() && !screenshotSaved_) {
        std::fprintf(stderr, "tritile: no screenshot written to %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tritile
