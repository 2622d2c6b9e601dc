#pragma once
// tritile-levels report: every level, campaign and daily, played by the bot over a number of seeded deals on
// every core, one line per level with its shape (tiles, layers, faces, tiles free at the start) and how the
// bot fared (win rate, mean stars, mean time).
#include <array>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTrial.h"

namespace tritile {

struct LevelFigures {
    TrialLevel level;
    std::string name;
    int tiles = 0, layers = 0, faces = 0, freeAtStart = 0;
    int deals = 0, won = 0, unfinished = 0;
    double meanStars = 0;        // over every deal, a loss counting none
    double meanSeconds = 0;      // over the finished deals
    std::array<int, 4> stars{};  // deals by the stars they earned, a loss or a deal given up earning none
    double winRate() const { return deals ? static_cast<double>(won) / deals : 0; }
};

class LevelReport {
  public:
    static constexpr float DEFAULT_PACE = 1.5f;  // a tap every 1.5 s: a player taking their time

    struct Options {
        int deals = 50;
        TrialOptions trial;
        int threads = 0;  // 0: every core
    };

    // The shape figures of every level under assets/DataFile (campaign first), nothing played yet.
    static std::vector<LevelFigures> Levels(const std::filesystem::path& assets);
    // Plays deals 1 to N of each level given; deal d is the scene seed d.
    static void Play(std::vector<LevelFigures>& levels, const Options& options);
    static void Print(std::ostream& out, const std::vector<LevelFigures>& levels);
    // The printed lines read back (the figures a plot needs: shape, deals won of 100, mean stars and time).
    static std::vector<LevelFigures> Read(std::istream& in);

    // The command: report [--deals N] [--boosters] [--pace [SECONDS]] [--assets DIR] [--campaign A-B]
    // [--daily A-B] [--threads N] [--check]
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace tritile
