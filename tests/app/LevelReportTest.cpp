// The level report's figures are the bot's real games: the same deals played one by one through the whole
// game as the scenario tests play it give the same wins, stars and times.
#include <gtest/gtest.h>

#include <sstream>

#include "WholeGame.h"
#include "tools/levels/LevelReport.h"

using namespace tritile;

namespace {

constexpr int kDeals = 3;

std::vector<LevelFigures> FirstThree() {
    std::vector<LevelFigures> levels = LevelReport::Levels(TRITILE_SOURCE_ASSETS);
    levels.resize(3);  // campaign 1 to 3, the smallest
    return levels;
}

LevelReport::Options Quick() {
    LevelReport::Options options;
    options.deals = kDeals;
    options.trial.assets = TRITILE_SOURCE_ASSETS;
    options.threads = 3;
    return options;
}

}  // namespace

TEST(LevelReport, FiguresAreTheDealsPlayedOneByOne) {
    std::vector<LevelFigures> levels = FirstThree();
    LevelReport::Play(levels, Quick());
    for (const LevelFigures& f : levels) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.level.daily);
        EXPECT_GT(f.tiles, 0);
        EXPECT_EQ(f.tiles % 3, 0);
        EXPECT_GT(f.freeAtStart, 0);
        EXPECT_LE(f.freeAtStart, f.tiles);
        int won = 0, stars = 0, seconds = 0;
        for (int deal = 1; deal <= kDeals; ++deal) {
            test::WholeGame game(1, f.level.number, false, {{"DataInGame", LevelTrial::SavedRecord(false)}},
                                 {1080, 1920}, nullptr, static_cast<std::uint64_t>(deal));
            game.PlayFor(600);
            ASSERT_EQ(game.lines.size(), 1u);
            const std::optional<TrialResult> r = LevelTrial::ParseLine(game.lines[0]);
            ASSERT_TRUE(r && r->finished) << game.lines[0];
            won += r->won, stars += r->won ? r->stars : 0, seconds += r->seconds;
        }
        EXPECT_EQ(f.deals, kDeals);
        EXPECT_EQ(f.won, won);
        EXPECT_EQ(f.unfinished, 0);
        EXPECT_DOUBLE_EQ(f.meanStars, static_cast<double>(stars) / kDeals);
        EXPECT_DOUBLE_EQ(f.meanSeconds, static_cast<double>(seconds) / kDeals);
    }
}

TEST(LevelReport, AtAPlayersPaceEveryTapTakesItsTime) {
    std::vector<LevelFigures> quick = FirstThree(), paced = quick;
    quick.resize(1), paced.resize(1);
    LevelReport::Options options = Quick();
    LevelReport::Play(quick, options);
    options.trial.pace = LevelReport::DEFAULT_PACE;
    LevelReport::Play(paced, options);
    // The same deals, played the same way, each of the taps after the first a second later than the quick
    // bot's (0.5 s apart); the clock's whole seconds may round a second either way.
    const double later = (paced[0].tiles - 1) * (LevelReport::DEFAULT_PACE - AutoPlayer{}.tapInterval);
    EXPECT_NEAR(paced[0].meanSeconds - quick[0].meanSeconds, later, 1.5);
}

TEST(LevelReport, ParsesTheSessionsLines) {
    struct Case {
        const char* line;
        bool parsed, finished, won;
        int stars, seconds;
    } cases[] = {
        {"level 3: won, 3 stars, 41 s", true, true, true, 3, 41},
        {"daily 12: lost, 0 stars, 200 s", true, true, false, 0, 200},
        {"level 9: given up after 36000 frames", true, false, false, 0, 0},
        {"bot: nothing to press for 30 s on game, back to the menu", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<TrialResult> r = LevelTrial::ParseLine(c.line);
        ASSERT_EQ(r.has_value(), c.parsed);
        if (!r) continue;
        EXPECT_EQ(r->finished, c.finished);
        EXPECT_EQ(r->won, c.won);
        EXPECT_EQ(r->stars, c.stars);
        EXPECT_EQ(r->seconds, c.seconds);
    }
}

TEST(LevelReport, PrintsALineALevel) {
    std::vector<LevelFigures> levels = FirstThree();
    levels[0].deals = 4, levels[0].won = 3, levels[0].meanStars = 2.25, levels[0].meanSeconds = 30;
    std::ostringstream out;
    LevelReport::Print(out, levels);
    std::istringstream lines(out.str());
    std::string header, first;
    std::getline(lines, header), std::getline(lines, first);
    EXPECT_NE(header.find("free"), std::string::npos);
    EXPECT_NE(first.find("level 1 "), std::string::npos) << first;
    EXPECT_NE(first.find(" 75%"), std::string::npos) << first;
    EXPECT_NE(first.find("2.25"), std::string::npos) << first;
}
