#pragma once
// The game's command line.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/SafeAreaInsets.h"

namespace tritile {

enum class AdsMode { Simulated, Off };
// How the bot plays: to win, to lose (for recording a lost level), or to win and then go Home.
enum class BotStyle { Win, Lose, Home };

struct CommandLine {
    bool help = false;
    bool version = false;
    int width = 540, height = 960;
    bool sizeGiven = false;                  // --size: the window opens at it, not where the player left it
    std::optional<SafeAreaInsets> safeArea;  // simulated notch and corners; none: the whole screen is safe
    bool headless = false;
    std::optional<long> frames;  // run this many frames, then quit as a closed window would
    std::string screenshot;      // PNG of the last frame
    std::string dataDir;         // empty: the platform default
    std::string assetsDir;       // empty: next to the executable
    AdsMode ads = AdsMode::Simulated;
    std::optional<std::uint64_t> seed;
    std::optional<int> level;     // start campaign level N (from 1) at once
    std::optional<int> daily;     // start daily level N (from 1) at once
    std::optional<int> autoplay;  // a bot plays N levels
    bool autoplayDaily = false;   // ... N daily challenges, from the calendar
    std::string screenshotsDir;   // the bot's pictures of each level
    std::string tourDir;          // a picture of every screen and popup, reached as a player reaches them
    bool demo = false;            // the runtime's demo scene instead of the game
    std::string record;           // write what the player did to this file
    std::string replay;           // play a recording back instead of taking input
    std::string trace;            // write the game's events as JSON lines
    std::string fontsDir;         // where the three Noto fonts are; empty: the system's
    std::string language;         // start in the language of this code ("de", "pt-BR"); empty: the saved one
    std::string exportSave;       // write the save to this file and exit, instead of playing
    std::string importSave;       // replace the save with this file's and exit, instead of playing
    BotStyle bot = BotStyle::Win;
    // --today (noon of that day) or --now: the calendar stands at this local moment for the whole run.
    std::optional<std::chrono::local_seconds> calendar;

    // Parses argv; on a fault returns nullopt and sets `error` to a message for the player.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace tritile
