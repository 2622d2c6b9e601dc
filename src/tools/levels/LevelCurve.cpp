/*
 * Judges played levels against the win-rate bounds and sums them up in a table. OutOfBounds turns
 * each level below its bound into a line of text; PrintBands gathers consecutive levels under one
 * band name, then prints a row for each band. Both only read the figures.
 */
#include "tools/levels/LevelCurve.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace tritile {

namespace {

std::string Id(const LevelFigures& f) {
    return (f.level.daily ? "daily " : "level ") + std::to_string(f.level.number);
}

// Rounds half up for the text alone, 0.946 giving 95%; OutOfBounds compares the unrounded rate.
std::string Percent(double share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%";
}

}  // namespace

std::vector<std::string> LevelCurve::OutOfBounds(const std::vector<LevelFigures>& levels, bool boosters) {
    std::vector<std::string> faults;
    for (const LevelFigures& f : levels) {
        if (!f.deals) continue;
        const double rate = f.winRate();
        const bool easy = !f.level.daily && f.level.number <= EASY_LEVELS;
        // With boosters one bound holds for all levels, so the easy ones are not held to 0.95
        // then.
        const double least = boosters ? LEAST_BOOSTED : easy ? EASY_WINS : LEAST_WINS;
        if (rate < least)
            faults.push_back(Id(f) + ": won " + Percent(rate) + (boosters ? " with" : " without") +
                             " boosters, below " + Percent(least));
    }
    return faults;
}

void LevelCurve::PrintBands(std::ostream& out, const std::vector<LevelFigures>& levels) {
    struct Band {
        std::string name;
        std::vector<const LevelFigures*> levels;
    };
    std::vector<Band> bands;
    for (const LevelFigures& f : levels) {
        const int first = (f.level.number - 1) / BAND * BAND + 1;
        const std::string name =
            f.level.daily ? "daily"
                          : "levels " + std::to_string(first) + "-" + std::to_string(first + BAND - 1);
        // Only the last band is compared, so levels must come grouped. Level 20 gives first = 19 /
        // 20 * 20 + 1 = 1, level 21 gives 21 and opens "levels 21-40".
        if (bands.empty() || bands.back().name != name) bands.push_back({name, {}});
        bands.back().levels.push_back(&f);
    }
    out << "band            levels    won  lowest          stars   0*   1*   2*   3*\n";
    for (const Band& band : bands) {
        double rates = 0, stars = 0;
        int deals = 0;
        std::array<int, 4> earned{};
        const LevelFigures* lowest = band.levels.front();
        for (const LevelFigures* f : band.levels) {
            rates += f->winRate(), stars += f->meanStars, deals += f->deals;
            for (std::size_t k = 0; k < earned.size(); ++k) earned[k] += f->stars[k];
            if (f->winRate() < lowest->winRate()) lowest = f;
        }
        const double n = static_cast<double>(band.levels.size());
        // Star shares are taken over all the band's deals, while the win rate is the mean of its
        // levels' rates. A band without deals shows 0 instead of dividing by zero.
        auto share = [&](int k) { return deals ? 100.0 * earned[static_cast<std::size_t>(k)] / deals : 0.0; };
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-15s %6zu %5.0f%% %4.0f%% %-10s %5.2f %3.0f%% %3.0f%% %3.0f%% %3.0f%%\n",
                      band.name.c_str(), band.levels.size(), 100 * rates / n, 100 * lowest->winRate(),
                      ("(" + Id(*lowest) + ")").c_str(), stars / n, share(0), share(1), share(2), share(3));
        out << line;
    }
}

}  // namespace tritile
