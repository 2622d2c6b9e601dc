#include "app/GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/DemoScene.h"
#include "app/GameLayout.h"
#include "app/InputPump.h"
#include "app/PlaySession.h"
#include "app/TourGuide.h"
#include "common/GameMode.h"
#include "game/GameManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/DataDirectory.h"
#include "runtime/platform/MixerAudioDevice.h"
#include "runtime/platform/NoAdProvider.h"
#include "runtime/platform/SdlAppServices.h"
#include "runtime/platform/SilentAudioDevice.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/platform/SqliteKeyValueStore.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/WindowBackend.h"
#include "runtime/render/WorldLayer.h"
#include "runtime/ui/Canvas.h"

namespace fs = std::filesystem;

namespace tritile {

namespace {

constexpr long kHeadlessDefaultFrames = 600;  // ten seconds of game time

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) != "x11" && std::string(driver) != "wayland")
        return std::string(driver) != "dummy";
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Everything the frame loop drives, made in order and taken apart in reverse.
struct Session {
    Logger log;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AssetTextLoader> texts;
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<RenderBackend> backend;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<SdlAppServices> app;
    std::unique_ptr<AdProvider> ads;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;

    ~Session() {
        // The scene's objects leave before the layers they draw on and the services they use.
        if (scene) scene->Provide<DrawTarget>(nullptr);
        world.reset();
        layers.reset();
        scene.reset();
    }
};

// The sounds are made at build time; an assets folder may bring its own.
fs::path SoundsDir(const std::string& assetsDir) {
    std::error_code ec;
    const fs::path packed = fs::path(assetsDir) / "Sounds";
    return fs::is_directory(packed, ec) ? packed : fs::path(TRITILE_SOUNDS_DIR);
}

}  // namespace

std::string ResolveAssetsDir(const std::string& given, const std::string& executable) {
    if (!given.empty()) return given;
    std::error_code ec;
    const fs::path beside = fs::path(executable).parent_path() / "assets";
    if (!executable.empty() && fs::is_directory(beside, ec)) return beside.string();
    return TRITILE_SOURCE_ASSETS;
}

int GameApp::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = CommandLine::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tritile: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tritile %s\n", TRITILE_VERSION);
        return 0;
    }
    options->assetsDir = ResolveAssetsDir(options->assetsDir, argc > 0 ? argv[0] : "");
    return Run(*options);
}

int GameApp::Run(const CommandLine& options) {
    std::error_code ec;
    if (!fs::is_directory(options.assetsDir, ec)) {
        std::fprintf(stderr, "tritile: the assets folder %s does not exist\n", options.assetsDir.c_str());
        return 2;
    }
    auto dataDir = ResolveDataDirectory(options.dataDir);
    if (!dataDir) {
        std::fprintf(stderr, "tritile: %s\n", dataDir.error.c_str());
        return 2;
    }
    if (auto why = PrepareWritableDirectory(dataDir.value); !why.empty()) {
        std::fprintf(stderr, "tritile: %s\n", why.c_str());
        return 2;
    }

    Session s;
    auto store = SqliteKeyValueStore::Open(dataDir.value, s.log);
    if (!store) {
        std::fprintf(stderr, "tritile: %s\n", store.error.c_str());
        return 2;
    }
    s.store = std::move(store.value);
    s.texts = std::make_unique<AssetTextLoader>(options.assetsDir);

    bool headless = options.headless;
    if (!headless && !HasDisplay()) {
        std::fprintf(stderr, "tritile: no display found, running headless\n");
        headless = true;
    }
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    try {
        s.sdl = std::make_unique<SdlContext>();
        s.fonts = std::make_unique<FontLibrary>();
        if (!headless) {
            try {
                s.backend = std::make_unique<WindowBackend>(*s.fonts, options.width, options.height);
            } catch (const SdlError& e) {
                std::fprintf(stderr, "tritile: no window (%s), running headless\n", e.what());
                headless = true;
            }
        }
        if (headless) s.backend = std::make_unique<OffscreenBackend>(*s.fonts, options.width, options.height);
    } catch (const SdlError& e) {
        std::fprintf(stderr, "tritile: %s\n", e.what());
        return 1;
    }
    if (headless)
        s.audio = std::make_unique<SilentAudioDevice>();
    else
        s.audio = std::make_unique<MixerAudioDevice>(SoundsDir(options.assetsDir), s.log);
    s.app = std::make_unique<SdlAppServices>();

    s.scene = std::make_unique<Scene>(
        options.seed.value_or(static_cast<std::uint64_t>(SDL_GetPerformanceCounter())));
    Scene& scene = *s.scene;
    scene.SetScreenSize(s.backend->size());
    scene.Provide<KeyValueStore>(s.store.get());
    scene.Provide<TextLoader>(s.texts.get());
    scene.Provide<AudioDevice>(s.audio.get());
    scene.Provide<AppServices>(s.app.get());
    if (options.ads == AdsMode::Simulated) {
        scene.Provide<AdProvider>(scene.CreateObject("Ads")->AddComponent<SimulatedAdProvider>());
    } else {
        s.ads = std::make_unique<NoAdProvider>();
        scene.Provide<AdProvider>(s.ads.get());
    }
    scene.Provide<DrawTarget>(&s.backend->target());
    scene.Provide<FontLibrary>(s.fonts.get());
    s.layers = std::make_unique<LayerStack>(scene);
    s.world = std::make_unique<WorldLayer>(scene);

    // What the frame loop saves after the frame it is asked in: a file name, or nothing.
    std::string pendingShot;
    std::unique_ptr<AutoPlayer> bot;
    std::unique_ptr<TourGuide> tour;
    bool sessionDone = false;
    try {
        if (options.demo) {
            BuildDemoScene(scene, *s.fonts);
        } else {
            GameLayout layout = BuildGameLayout(scene);
            auto* session = layout.game->gameObject()->AddComponent<PlaySession>();
            session->campaignLevel = options.level;
            session->dailyLevel = options.daily;
            session->levelsToPlay = options.autoplay.value_or(0);
            session->onResultLine = [](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            };
            session->onFinished = [&sessionDone] { sessionDone = true; };
            if (options.autoplay) bot = std::make_unique<AutoPlayer>();
            if (!options.tourDir.empty()) tour = StartTour(options.tourDir, pendingShot, sessionDone);
            if (!options.screenshotsDir.empty()) {
                std::error_code dirError;
                fs::create_directories(options.screenshotsDir, dirError);
                session->onMoment = [&pendingShot, &options](const std::string& name) {
                    pendingShot = (fs::path(options.screenshotsDir) / (name + ".png")).string();
                };
            }
        }
    } catch (const SdlError& e) {
        std::fprintf(stderr, "tritile: %s\n", e.what());
        return 1;
    }

    Renderer* renderer = nullptr;
    auto* window = dynamic_cast<WindowBackend*>(s.backend.get());
    if (window) renderer = &window->renderer();
    if (auto* o = dynamic_cast<OffscreenBackend*>(s.backend.get())) renderer = &o->renderer();
    // Frames drawn far apart must not pass for an animation: each picture is made at its own size.
    if (headless && renderer) renderer->SetMakeEverySize(true);
    Ref<Canvas> interfaceRoot = scene.FindObject("Game Canvas")
                                    ? scene.FindObject("Game Canvas")->GetComponent<Canvas>()
                                    : scene.FindComponent<Canvas>();

    // Headless runs end by themselves: after the bot's levels, or after a budget of frames.
    const long frameBudget =
        options.frames.value_or(headless && !options.autoplay && !tour ? kHeadlessDefaultFrames : 0);
    InputPump pump;
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = 0;
    bool screenshotSaved = false;
    while (!s.app->QuitRequested()) {
        scene.input().BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (s.app->HandleEvent(e)) continue;
            int ww = 0, wh = 0;
            if (window) SDL_GetWindowSize(&window->window(), &ww, &wh);
            pump.Handle(e, scene.input(), {static_cast<float>(ww), static_cast<float>(wh)},
                        s.backend->size());
        }
        s.app->Poll();
        if (s.app->QuitRequested()) break;
        if (bot) bot->Feed(scene, scene.input());
        if (tour) tour->Feed(scene, scene.input());

        scene.SetScreenSize(s.backend->size());
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = headless ? 1.0 / 60 : (now - last) * tick;
        last = now;
        scene.StepTicks(ToTicks(elapsed));
        ++frame;

        const bool lastFrame = (frameBudget > 0 && frame >= frameBudget) || sessionDone;
        const bool draw = !headless || (lastFrame && !options.screenshot.empty()) || !pendingShot.empty();
        if (draw) {
            // Panel corners keep their designed size on every screen.
            if (renderer && interfaceRoot) renderer->SetBorderScale(interfaceRoot->scaleFactor());
            s.backend->BeginFrame();
            s.layers->RenderFrame(s.backend->target());
            if (!pendingShot.empty()) {
                try {
                    s.backend->SavePng(pendingShot);
                } catch (const SdlError& err) {
                    std::fprintf(stderr, "tritile: %s\n", err.what());
                }
                pendingShot.clear();
            }
            if (lastFrame && !options.screenshot.empty()) {
                try {
                    screenshotSaved = s.backend->SavePng(options.screenshot);
                } catch (const SdlError& err) {
                    std::fprintf(stderr, "tritile: %s\n", err.what());
                }
            }
            s.backend->EndFrame();
        }
        if (lastFrame) s.app->Quit();

        if (!headless) {
            // Vsync paces the accelerated window; the software one waits for the next frame itself.
            const double budget = 1.0 / s.app->targetFrameRate();
            const double spent = (SDL_GetPerformanceCounter() - now) * tick;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
    if (!options.screenshot.empty() && !screenshotSaved) {
        std::fprintf(stderr, "tritile: no screenshot written to %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tritile
