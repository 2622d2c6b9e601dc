#pragma once
// One deal of one level played by the bot, headless, through the whole game as the program lays it out: its
// own scene, an in-memory save, no adverts (so a full tray is a loss, not a second chance), no sound, nothing
// drawn. Scenes share nothing, so trials run side by side on threads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tritile {

struct TrialLevel {
    bool daily = false;
    int number = 1;  // from 1
};

struct TrialOptions {
    std::filesystem::path assets;
    bool boosters = false;      // the save holds boosters the bot may use; else none and no gold
    std::optional<float> pace;  // seconds between the bot's taps; else the bot's quick default
};

struct TrialResult {
    bool finished = false;  // a result came before the frame budget ran out
    bool won = false;
    int stars = 0;
    int seconds = 0;  // the level's clock at its end, as the result popup shows it
};

class LevelTrial {
  public:
    // The deal is the scene's seed: the same seed deals the same board and the bot plays it the same way.
    static TrialResult Play(const TrialLevel& level, std::uint64_t seed, const TrialOptions& options);
    // "level 3: won, 3 stars, 41 s" (or "daily 2: ...") as the play session reports a result.
    static std::optional<TrialResult> ParseLine(const std::string& line);
    // The player record a trial starts from: past the guided first level and every booster's introduction;
    // with boosters, 99 of each, else none; no gold either way, so nothing is bought.
    static std::string SavedRecord(bool boosters);
};

}  // namespace tritile
