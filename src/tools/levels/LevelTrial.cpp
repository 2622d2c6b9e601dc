/*
 * Plays one level from start to result without a window and hands back what the session reported.
 * Play fills a Table with services that need no device, puts the starting record in the store,
 * provides the services to the scene and then lays out the game. Each turn of the loop lets the
 * bot feed the scene's input and steps the scene once. The result arrives by callback: the
 * session's line goes through ParseLine, and a parsed result ends the loop.
 */
#include "tools/levels/LevelTrial.h"

#include <chrono>
#include <memory>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/GameLayout.h"
#include "app/PlaySession.h"
#include "game/FixedCalendarClock.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AssetTextLoader.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/NoAdProvider.h"
#include "runtime/platform/SilentAudioDevice.h"
#include "runtime/platform/TestAppServices.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/NullBackend.h"
#include "runtime/render/WorldLayer.h"

namespace tritile {

namespace {

// Seconds of game time per step, however long the step takes to compute, so a trial runs as fast
// as the machine allows. The 600 extra frames in Play are 10 s of game time.
constexpr float kStep = 1 / 60.f;

}  // namespace

std::string LevelTrial::SavedRecord(bool boosters) {
    const int count = boosters ? 99 : 0;
    std::ostringstream record;
    record << R"({"tutorial":false,"tipsBoosterUndo":true,"tipsBoosterHint":true,"tipsBoosterShuffle":true,)"
           << R"("boosterUndo":)" << count << R"(,"boosterHint":)" << count << R"(,"boosterShuffle":)"
           << count << "}";
    return record.str();
}

namespace {

// The services outlive the scene, and the layers go before it, as the program takes them apart.
struct Table {
    // Members are destroyed in reverse order, so the scene, which is given plain pointers to these
    // services, must stay declared below them.
    MemoryKeyValueStore store;
    AssetTextLoader texts;
    // Pinned to one midday, so a trial does not depend on the day it is run.
    FixedCalendarClock clock{std::chrono::local_days{std::chrono::year{2024} / 3 / 15} +
                             std::chrono::hours{12}};
    TestAppServices app;
    NoAdProvider ads;
    SilentAudioDevice audio;
    NullBackend screen{{1080, 1920}};
    Scene scene;
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;

    Table(const std::filesystem::path& assets, std::uint64_t seed) : texts(assets.string()), scene(seed) {}
    ~Table() {
        world.reset();
        layers.reset();
    }
};

}  // namespace

TrialResult LevelTrial::Play(const TrialLevel& level, std::uint64_t seed, const TrialOptions& options) {
    Table table(options.assets, seed);
    Scene& scene = table.scene;
    scene.log().SetSink([](LogLevel, std::string_view) {});
    scene.SetScreenSize(table.screen.size());
    // Stored before the scene is given the store, so nothing in the scene can read an empty save
    // first.
    table.store.SetAll({{"DataInGame", SavedRecord(options.boosters)}});
    scene.Provide<KeyValueStore>(&table.store);
    scene.Provide<TextLoader>(&table.texts);
    scene.Provide<CalendarClock>(&table.clock);
    scene.Provide<AppServices>(&table.app);
    scene.Provide<AdProvider>(&table.ads);
    scene.Provide<AudioDevice>(&table.audio);
    scene.Provide<DrawTarget>(&table.screen.target());
    table.layers = std::make_unique<LayerStack>(scene);
    table.world = std::make_unique<WorldLayer>(scene);

    GameLayout layout = BuildGameLayout(scene);
    layout.game->offerDailyBonus = false;  // as the program starts a level named to it
    PlaySession* session = layout.game->gameObject()->AddComponent<PlaySession>();
    session->levelsToPlay = 1;
    (level.daily ? session->dailyLevel : session->campaignLevel) = level.number;
    std::optional<TrialResult> result;
    // A line that ParseLine rejects leaves `result` empty, and the loop goes on until the level
    // count or the frame limit stops it.
    session->onResultLine = [&result](const std::string& line) { result = ParseLine(line); };

    AutoPlayer bot;
    if (options.pace) bot.tapInterval = *options.pace;
    // The session gives a level up after its frame budget; a little more lets that line arrive.
    for (long frame = 0; !result && session->levelsPlayed() < 1 && frame < session->frameBudget + 600;
         ++frame) {
        // The bot's input has to be in place before Step, which plays the frame it belongs to.
        scene.input().BeginFrame();
        bot.Feed(scene, scene.input());
        scene.Step(kStep);
    }
    // With no line at all the default result is returned, the same unfinished one as for a level
    // given up.
    return result.value_or(TrialResult{});
}

std::optional<TrialResult> LevelTrial::ParseLine(const std::string& line) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) return std::nullopt;
    // For "level 3: won, 3 stars, 41 s" this leaves "won, 3 stars, 41 s". Reading splits at
    // spaces, so the comma stays on the outcome and `starsWord` swallows "stars,".
    std::istringstream rest(line.substr(colon + 2));
    std::string outcome, starsWord, unit;
    TrialResult result;
    if (!(rest >> outcome)) return std::nullopt;
    if (outcome == "given") return result;  // given up: not finished
    if (outcome != "won," && outcome != "lost,") return std::nullopt;
    if (!(rest >> result.stars >> starsWord >> result.seconds >> unit)) return std::nullopt;
    result.finished = true;
    result.won = outcome == "won,";
    return result;
}

}  // namespace tritile
