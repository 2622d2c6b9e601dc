/*
 * Plays the levels with the bot on several threads and reports how they went. Run parses the
 * options, loads the wanted levels with Levels, fills in their results with Play, prints them and
 * hands them to LevelCurve for the bands and bounds. Shape sets the figures that come from the
 * layout alone, so it must come before Play adds the wins, stars and times. Read goes the other
 * way and recovers figures from the lines Print wrote, so the two must agree on the columns.
 */
#include "tools/levels/LevelReport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "board/BoardGraph.h"
#include "board/LayoutLines.h"
#include "board/LevelNumber.h"
#include "board/TileLock.h"
#include "tools/levels/LevelCurve.h"

namespace tritile {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHelp =
    "usage: tritile-levels report [--deals N] [--boosters] [--pace [SECONDS]] [--assets DIR]\n"
    "                             [--campaign A-B] [--daily A-B] [--threads N] [--check]\n"
    "Plays every level (campaign, then daily) with the headless bot over N seeded deals (default 50) on\n"
    "every core and prints per level: tiles, layers, faces, tiles free at the start, win rate, mean stars\n"
    "(a loss counts none) and mean time. --boosters lets the bot use boosters; --pace makes it tap every\n"
    "SECONDS (1.5 when none is given), as a player would, so the star times can be judged. --campaign and\n"
    "--daily play only those levels (either alone leaves the other set out). After the levels: the bands of\n"
    "twenty levels and the daily set (win rates, stars), and every level outside the curve's bounds (won at\n"
    "least 95% of deals on levels 1-20 and 40% elsewhere without boosters, 85% with them); --check exits 1\n"
    "when there is one.\n";

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the name from the layout's first line and the face count from its fourth; a shorter text
// leaves those fields at their defaults. The rest is counted on the built graph.
LevelFigures Shape(const TrialLevel& level, const std::string& text) {
    LevelFigures figures;
    figures.level = level;
    const auto lines = LayoutLines::Split(text);
    if (!lines.empty()) figures.name = std::string(lines[0].text);
    if (lines.size() > 3) figures.faces = std::atoi(std::string(lines[3].text).c_str());
    const BoardGraph graph = BoardGraph::Build(text);
    // Counts the different Z values in use, so a height without tiles adds no layer.
    std::set<int> layers;
    for (const GridPosition& p : graph) {
        layers.insert(p.Z);
        if (TileLock::IsFree(!p.Top.empty(), !p.Left.empty(), !p.Right.empty())) ++figures.freeAtStart;
    }
    figures.tiles = static_cast<int>(graph.size());
    figures.layers = static_cast<int>(layers.size());
    return figures;
}

// Both ends are included.
struct Range {
    int first = 1, last = 1 << 30;
    bool Has(int n) const { return n >= first && n <= last; }
};

// Reads "8-20", or a single "7" as 7 to 7, since without a dash the whole text is the first number
// and the last copies it. A range that runs backwards, such as "20-8", is refused.
std::optional<Range> ParseRange(const std::string& text) {
    Range range;
    const std::size_t dash = text.find('-');
    const std::optional<int> first = LevelNumber(text.substr(0, dash));
    const std::optional<int> last = dash == std::string::npos ? first : LevelNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    range.first = *first, range.last = *last;
    return range;
}

}  // namespace

// Campaign first, then daily, each in number order, which is the grouping LevelCurve::PrintBands
// relies on. Numbering starts at 1 and stops at the first file that does not exist, so levels
// after a gap are not loaded.
std::vector<LevelFigures> LevelReport::Levels(const fs::path& assets) {
    std::vector<LevelFigures> levels;
    for (const bool daily : {false, true}) {
        const fs::path folder = assets / "DataFile" / (daily ? "Daily" : "Normal");
        for (int n = 1; fs::exists(folder / (std::to_string(n) + ".txt")); ++n)
            levels.push_back(Shape({daily, n}, ReadFile(folder / (std::to_string(n) + ".txt"))));
    }
    return levels;
}

void LevelReport::Play(std::vector<LevelFigures>& levels, const Options& options) {
    const std::size_t deals = static_cast<std::size_t>(std::max(options.deals, 0));
    // One slot for each game, level by level: with 50 deals, slot 120 is the level at index 2 with
    // seed 21. No deals means no slots, so the division by deals is never reached.
    std::vector<TrialResult> results(levels.size() * deals);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each slot to exactly one thread, so results can be written
        // without a lock. The seed comes from the slot, not from the thread that happens to take
        // it.
        for (std::size_t i = next++; i < results.size(); i = next++)
            results[i] = LevelTrial::Play(levels[i / deals].level, i % deals + 1, options.trial);
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    const unsigned cores = options.threads > 0 ? static_cast<unsigned>(options.threads)
                                               : std::max(1u, std::thread::hardware_concurrency());
    // No more threads than games, but at least one.
    const unsigned threads =
        static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(cores, results.size())));
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // Destroying a jthread waits for it to end; the results must not be read before this.
    pool.clear();  // joins

    for (std::size_t l = 0; l < levels.size(); ++l) {
        LevelFigures& f = levels[l];
        f.deals = static_cast<int>(deals);
        // The totals start afresh, so playing the same levels again does not add to the old
        // figures.
        f.won = f.unfinished = 0;
        f.stars = {};
        int stars = 0, finished = 0;
        long seconds = 0;
        for (std::size_t d = 0; d < deals; ++d) {
            const TrialResult& r = results[l * deals + d];
            // A deal that was not won goes under 0 stars, whatever stars it carries.
            ++f.stars[static_cast<std::size_t>(r.won ? std::clamp(r.stars, 0, 3) : 0)];
            if (!r.finished) {
                ++f.unfinished;
                continue;
            }
            ++finished;
            seconds += r.seconds;
            if (r.won) ++f.won, stars += r.stars;
        }
        // Stars are averaged over all deals, time only over the finished ones: 90 stars in 50
        // deals make 1.80 even if ten deals were given up, while the seconds are then divided by
        // 40.
        f.meanStars = deals ? static_cast<double>(stars) / static_cast<double>(deals) : 0;
        f.meanSeconds = finished ? static_cast<double>(seconds) / finished : 0;
    }
}

// Read depends on this column order. The name comes last because it may contain spaces.
void LevelReport::Print(std::ostream& out, const std::vector<LevelFigures>& levels) {
    out << "level        tiles layers faces  free   won  stars   time  name\n";
    char line[160];
    for (const LevelFigures& f : levels) {
        const std::string id = (f.level.daily ? "daily " : "level ") + std::to_string(f.level.number);
        const double rate = f.deals ? 100.0 * f.won / f.deals : 0;
        std::snprintf(line, sizeof line, "%-11s %6d %6d %5d %5d %4.0f%% %6.2f %5.0fs  %s", id.c_str(),
                      f.tiles, f.layers, f.faces, f.freeAtStart, rate, f.meanStars, f.meanSeconds,
                      f.name.c_str());
        out << line;
        if (f.unfinished) out << " (" << f.unfinished << " given up)";
        out << "\n";
    }
}

// Returns 0 on success, 1 when --check finds a level out of bounds, and 2 for bad options or
// missing levels.
int LevelReport::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
#ifdef TRITILE_SOURCE_ASSETS
    options.trial.assets = TRITILE_SOURCE_ASSETS;
#endif
    std::optional<Range> campaign, daily;
    bool check = false;
    auto usage = [&](const std::string& problem) {
        err << "tritile-levels report: " << problem << "\n" << kHelp;
        return 2;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A following word counts as this option's value unless it begins with two dashes, so
        // "--pace --check" keeps the default pace and still sees --check.
        const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return 0;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--boosters") {
            options.trial.boosters = true;
        } else if (arg == "--pace") {
            options.trial.pace = DEFAULT_PACE;
            if (hasValue) {
                const float pace = std::strtof(args[++i].c_str(), nullptr);
                // Written as a negation so that NaN is refused too; text that is no number reads
                // as 0 and fails as well.
                if (!(pace > 0)) return usage("--pace needs a number of seconds above 0");
                options.trial.pace = pace;
            }
        } else if (arg == "--deals" || arg == "--threads") {
            const std::optional<int> n = hasValue ? LevelNumber(args[++i]) : std::nullopt;
            if (!n) return usage(arg + " needs a whole number from 1");
            (arg == "--deals" ? options.deals : options.threads) = *n;
        } else if (arg == "--assets" && hasValue) {
            options.trial.assets = args[++i];
        } else if ((arg == "--campaign" || arg == "--daily") && hasValue) {
            const std::optional<Range> range = ParseRange(args[++i]);
            if (!range) return usage(arg + " needs A-B, two level numbers");
            (arg == "--campaign" ? campaign : daily) = range;
        } else {
            return usage("unknown option '" + arg + "'");
        }
    }
    // Checked before any play, so a wrong folder fails at once instead of reporting on no levels.
    if (!fs::is_directory(options.trial.assets / "DataFile")) {
        err << "tritile-levels report: no levels under " << options.trial.assets.string() << "\n";
        return 2;
    }
    std::vector<LevelFigures> levels;
    for (LevelFigures& f : Levels(options.trial.assets)) {
        const std::optional<Range>& wanted = f.level.daily ? daily : campaign;
        // With no range given every level is kept; with one, the set that has no range is dropped
        // whole.
        if ((!campaign && !daily) || (wanted && wanted->Has(f.level.number))) levels.push_back(std::move(f));
    }
    const auto start = std::chrono::steady_clock::now();
    Play(levels, options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Print(out, levels);
    const unsigned threads =
        options.threads > 0 ? static_cast<unsigned>(options.threads) : std::thread::hardware_concurrency();
    char footer[160];
    std::snprintf(footer, sizeof footer, "%zu levels x %d deals in %.1f s on %u threads\n", levels.size(),
                  options.deals, wall, threads);
    out << footer << "\n";
    LevelCurve::PrintBands(out, levels);
    const std::vector<std::string> faults = LevelCurve::OutOfBounds(levels, options.trial.boosters);
    out << (faults.empty() ? "every level within the curve's bounds\n" : "outside the curve's bounds:\n");
    for (const std::string& fault : faults) out << "  " << fault << "\n";
    return check && !faults.empty() ? 1 : 0;
}

// Keeps only the level lines of a whole printed report and skips the rest by how it parses.
std::vector<LevelFigures> LevelReport::Read(std::istream& in) {
    std::vector<LevelFigures> levels;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, rate, time;
        LevelFigures f;
        // Drops the heading, where "tiles" stands in place of the number, and band rows such as
        // "levels 1-20".
        if (!(words >> kind >> f.level.number) || (kind != "level" && kind != "daily")) continue;
        // Drops what still looks like a level: the daily band's row breaks off at its first
        // percent sign, and an out-of-bounds line at the colon after its number.
        if (!(words >> f.tiles >> f.layers >> f.faces >> f.freeAtStart >> rate >> f.meanStars >> time))
            continue;
        f.level.daily = kind == "daily";
        // With 100 deals the percentage is the number won: "97%" reads as 97, since atoi stops at
        // the sign. The real deal count and star spread are not recovered.
        f.deals = 100;  // the rate is all the line keeps
        f.won = std::atoi(rate.c_str());
        f.meanSeconds = std::atof(time.c_str());
        std::getline(words >> std::ws, f.name);
        levels.push_back(std::move(f));
    }
    return levels;
}

}  // namespace tritile
