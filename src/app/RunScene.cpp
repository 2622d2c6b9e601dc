/*
 * Assembles the scene of a run: it registers the open services, creates the layers, then builds
 * the demo or the game and attaches the session, the bot and the tour. The scene receives plain
 * pointers to the services, so ProgramServices must outlive this object. Session, bot and tour
 * report back through callbacks that write sessionDone and pendingShot or steer the bot. Those
 * callbacks hold this object's address, so it must stay where it is once Build has run.
 */
#include "app/RunScene.h"

#include <cstdio>
#include <filesystem>

#include "app/DemoScene.h"
#include "app/GameEventTrace.h"
#include "app/GameLayout.h"
#include "game/GameManager.h"
#include "runtime/platform/NoAdProvider.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/render/SdlError.h"

namespace fs = std::filesystem;

namespace tritile {

namespace {

void PrintLine(const std::string& line) {
    // Flushed line by line, because output to a pipe or a file is otherwise held back until a
    // buffer fills.
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Why the run cannot start in the language `code` ("" when it did): none of the languages offered has it.
std::string StartInLanguage(GameManager& game, const std::string& code) {
    std::string known;
    // The codes passed over are gathered for the message, so "en" and "de" read as "en, de". A
    // match is applied by the entry's own languageIndex, not by its position in the list.
    for (const LanguageObj& entry : game.languages) {
        if (entry.code == code) {
            game.UpdateLanguage(entry.languageIndex);
            return "";
        }
        known += (known.empty() ? "" : ", ") + entry.code;
    }
    return "--language: there is no language '" + code + "' (there are " + known + ")";
}

}  // namespace

RunScene::~RunScene() {
    // The draw target and the trace are withdrawn first, so nothing that looks them up during the
    // teardown finds them. The world and the layers were built on the scene and go before it.
    // noAds is declared ahead of the scene and so outlives it, which keeps the scene's pointer to
    // it valid. The tests cover an object that was never built.
    if (scene) scene->Provide<DrawTarget>(nullptr);
    if (scene) scene->Provide<EventTrace>(nullptr);
    world.reset();
    layers.reset();
    scene.reset();
}

std::optional<int> RunScene::Build(ProgramServices& s) {
    const CommandLine& options = s.options;
    scene = std::make_unique<Scene>(s.seed);
    Scene& sc = *scene;
    // The backend's size holds for an ordinary run; a replay puts the recorded size in its place,
    // so that recorded pointer positions meet the same layout.
    sc.SetScreenSize(s.backend->size());
    if (s.replay)
        sc.SetScreenSize({static_cast<float>(s.replay->width), static_cast<float>(s.replay->height)});
    if (!options.trace.empty()) {
        // The trace takes the scene's time, so it can be opened only once the scene exists. Status
        // 2 is returned before the trace is provided if the file cannot be written.
        s.trace = std::make_unique<TraceFile>(options.trace, sc.time());
        if (!s.trace->ok()) {
            std::fprintf(stderr, "tritile: cannot write the trace %s\n", options.trace.c_str());
            return 2;
        }
        sc.Provide<EventTrace>(s.trace.get());
    }
    sc.Provide<KeyValueStore>(s.store.get());
    // The path is empty for a replay, which leaves the scene without a SaveFolder.
    if (!s.saveFolder.path.empty()) sc.Provide<SaveFolder>(&s.saveFolder);
    sc.Provide<TextLoader>(s.texts.get());
    sc.Provide<AudioDevice>(s.audio.get());
    sc.Provide<AppServices>(s.app.get());
    if (s.calendar) sc.Provide<CalendarClock>(s.calendar.get());
    // Ownership differs between the branches: the simulated provider is a component that the scene
    // owns, the other belongs to this object. The scene is handed a plain pointer either way.
    if (options.ads == AdsMode::Simulated) {
        auto* ads = sc.CreateObject("Ads")->AddComponent<SimulatedAdProvider>();
        // The tour pictures the interstitial over its first result, which a player meets from the third on.
        if (!options.tourDir.empty()) ads->interstitialsHeldBack = 0;
        sc.Provide<AdProvider>(ads);
    } else {
        noAds = std::make_unique<NoAdProvider>();
        sc.Provide<AdProvider>(noAds.get());
    }
    sc.Provide<DrawTarget>(&s.backend->target());
    sc.Provide<FontLibrary>(s.fonts.get());
    layers = std::make_unique<LayerStack>(sc);
    world = std::make_unique<WorldLayer>(sc);

    try {
        if (options.demo) {
            BuildDemoScene(sc, *s.fonts);
        } else {
            GameLayout layout = BuildGameLayout(sc);
            TraceGameEvents(sc);
            // A replay gets no bot even when autoplay is asked for, since the recorded input
            // already plays.
            const bool withBot = options.autoplay.has_value() && !s.replay;
            // Runs after the layout is built, because it checks the named level against the scene.
            // An empty answer means the run can start.
            if (auto why = PlaySession::CheckStart(sc, options.level, options.daily, withBot); !why.empty()) {
                std::fprintf(stderr, "tritile: %s\n", why.c_str());
                return 2;
            }
            if (!options.language.empty()) {
                if (auto why = StartInLanguage(*layout.game, options.language); !why.empty()) {
                    std::fprintf(stderr, "tritile: %s\n", why.c_str());
                    return 2;
                }
            }
            session = layout.game->gameObject()->AddComponent<PlaySession>();
            session->campaignLevel = options.level;
            session->dailyLevel = options.daily;
            // The bonus is offered only when neither a campaign nor a daily level is named.
            layout.game->offerDailyBonus = !options.level && !options.daily;
            // Autoplay of 3 gives 3 levels, no autoplay gives 0, and a replay gives 0 whatever was
            // asked.
            session->levelsToPlay = s.replay ? 0 : options.autoplay.value_or(0);
            session->onResultLine = PrintLine;
            session->onFinished = [this] { sessionDone = true; };
            if (withBot) {
                bot = std::make_unique<AutoPlayer>();
                bot->onLine = PrintLine;
                bot->playToLose = options.bot == BotStyle::Lose;
                bot->homeAfterResult = options.bot == BotStyle::Home;
                bot->playDaily = options.autoplayDaily;
                session->countDailyOnly = options.autoplayDaily;
                session->onGaveUp = [this] { bot->RequestMenu(); };
                session->onLastDaily = [this] { bot->playDaily = false; };  // on to the calendar, no further
            }
            // The tour keeps references to both members. It ends the run through the same flag as
            // the session, so whichever finishes first sets it.
            if (!options.tourDir.empty()) tour = StartTour(options.tourDir, pendingShot, sessionDone);
            if (!options.screenshotsDir.empty()) {
                std::error_code dirError;
                fs::create_directories(options.screenshotsDir, dirError);
                // The folder is captured by value because the options may change or go away before
                // the callback runs. There is one slot: a second moment before the picture is
                // saved replaces the first, and "menu" in "shots" becomes shots/menu.png.
                session->onMoment = [this, dir = options.screenshotsDir](const std::string& name) {
                    pendingShot = (fs::path(dir) / (name + ".png")).string();
                };
            }
        }
    } catch (const SdlError& e) {
        std::fprintf(stderr, "tritile: %s\n", e.what());
        return 1;
    }
    // When no object is called "Game Canvas", as a demo may have none, a canvas found by type is
    // used instead. The reference stays empty if there is none at all.
    GameObject* canvas = sc.FindObject("Game Canvas");
    interfaceRoot = canvas ? canvas->GetComponent<Canvas>() : sc.FindComponent<Canvas>();
    return std::nullopt;
}

}  // namespace tritile
