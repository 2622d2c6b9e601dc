// The level report's figures are the bot's real games: the same deals played one by one through the whole
// game as the scenario tests play it give the same wins, stars and times.
#include <gtest/gtest.h>

#include <sstream>

#include "WholeGame.h"
#include "tools/levels/LevelCurve.h"
#include "tools/levels/LevelReport.h"

using namespace tritile;

namespace {

// Used both by the report and by the games played by hand; their totals can be compared only while
// the two numbers agree.
constexpr int kDeals = 3;

// Relies on the list starting with the campaign in order. The levels come back unplayed, with only
// what is known from their boards.
std::vector<LevelFigures> FirstThree() {
    std::vector<LevelFigures> levels = LevelReport::Levels(TRITILE_SOURCE_ASSETS);
    levels.resize(3);  // campaign 1 to 3, the smallest
    return levels;
}

// Three threads share the deals, so the comparisons with games played one after another also show
// that the figures do not depend on the threading.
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
        // Tiles leave the board in threes, so any other count could never be cleared.
        EXPECT_EQ(f.tiles % 3, 0);
        EXPECT_GT(f.freeAtStart, 0);
        EXPECT_LE(f.freeAtStart, f.tiles);
        int won = 0, stars = 0, seconds = 0;
        // The deal's number, from 1, is the seed of its game. The report has to number its deals
        // the same way, or the two would play different boards.
        for (int deal = 1; deal <= kDeals; ++deal) {
            test::WholeGame game(1, f.level.number, false, {{"DataInGame", LevelTrial::SavedRecord(false)}},
                                 {1080, 1920}, nullptr, static_cast<std::uint64_t>(deal));
            game.PlayFor(600);
            // Ten minutes of play must end in exactly one result line; a second would mean that
            // the bot went on to another game.
            ASSERT_EQ(game.lines.size(), 1u);
            const std::optional<TrialResult> r = LevelTrial::ParseLine(game.lines[0]);
            ASSERT_TRUE(r && r->finished) << game.lines[0];
            // A lost deal adds no stars, but its seconds still count.
            won += r->won, stars += r->won ? r->stars : 0, seconds += r->seconds;
        }
        EXPECT_EQ(f.deals, kDeals);
        EXPECT_EQ(f.won, won);
        EXPECT_EQ(f.unfinished, 0);
        // The mean is over all deals, lost ones included: 3 stars, 2 stars and a loss give 5 / 3,
        // not 5 / 2.
        EXPECT_DOUBLE_EQ(f.meanStars, static_cast<double>(stars) / kDeals);
        EXPECT_DOUBLE_EQ(f.meanSeconds, static_cast<double>(seconds) / kDeals);
    }
}

TEST(LevelReport, AtAPlayersPaceEveryTapTakesItsTime) {
    std::vector<LevelFigures> quick = FirstThree(), paced = quick;
    // One level is enough here, and it keeps the slower run short.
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
    // Parsed and finished are separate: a game given up is still a result line, only an unfinished
    // one, while the bot's other messages are no result at all.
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
    // 3 of 4 won has to print as 75%. The other two levels have no deals, so printing must also
    // cope with a level that was never played.
    levels[0].deals = 4, levels[0].won = 3, levels[0].meanStars = 2.25, levels[0].meanSeconds = 30;
    std::ostringstream out;
    LevelReport::Print(out, levels);
    std::istringstream lines(out.str());
    std::string header, first;
    std::getline(lines, header), std::getline(lines, first);
    EXPECT_NE(header.find("free"), std::string::npos);
    // The space after the number keeps level 10 and its like from matching.
    EXPECT_NE(first.find("level 1 "), std::string::npos) << first;
    EXPECT_NE(first.find(" 75%"), std::string::npos) << first;
    EXPECT_NE(first.find("2.25"), std::string::npos) << first;
}

TEST(LevelReport, ReadsBackTheLinesItPrints) {
    std::vector<LevelFigures> levels = LevelReport::Levels(TRITILE_SOURCE_ASSETS);
    // The first entry is a campaign level and the last a daily one, so both kinds carry figures
    // through the text. All between them are printed unplayed.
    levels.front().deals = 4, levels.front().won = 3, levels.front().meanStars = 2.25;
    levels.back().deals = 10, levels.back().won = 10, levels.back().meanSeconds = 41;
    std::stringstream text;
    LevelReport::Print(text, levels);
    // A closing summary that also begins with a number and the word levels. Reading has to pass
    // over it, or the sizes below would differ by one.
    text << "260 levels x 4 deals in 1.0 s on 3 threads\n";
    const std::vector<LevelFigures> read = LevelReport::Read(text);
    ASSERT_EQ(read.size(), levels.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].level.daily, levels[i].level.daily);
        EXPECT_EQ(read[i].level.number, levels[i].level.number);
        EXPECT_EQ(read[i].tiles, levels[i].tiles);
        EXPECT_EQ(read[i].freeAtStart, levels[i].freeAtStart);
        EXPECT_EQ(read[i].name, levels[i].name);
    }
    // The rate is rebuilt from the printed line, where 3 of 4 stood as a percentage.
    EXPECT_DOUBLE_EQ(read.front().winRate(), 0.75);
    EXPECT_DOUBLE_EQ(read.front().meanStars, 2.25);
    EXPECT_TRUE(read.back().level.daily);
    EXPECT_DOUBLE_EQ(read.back().meanSeconds, 41);
}

TEST(LevelCurve, NamesEveryLevelBelowItsBound) {
    struct Case {
        bool daily;
        int number, won;  // of 20 deals
        bool boosters, flagged;
    } cases[] = {
        {false, 20, 19, false, false}, {false, 20, 18, false, true},  // 95% on the first twenty
        {false, 21, 8, false, false},  {false, 21, 7, false, true},   // 40% beyond them
        {true, 1, 8, false, false},    {true, 1, 7, false, true},     // and on the daily levels
        {false, 5, 17, true, false},   {true, 9, 16, true, true},     // 85% everywhere with boosters
    };
    for (const Case& c : cases) {
        LevelFigures f;
        f.level = {c.daily, c.number};
        f.deals = 20, f.won = c.won;
        const std::vector<std::string> faults = LevelCurve::OutOfBounds({f}, c.boosters);
        // Exactly one message for each failing level, so a level is not reported under two bounds
        // at once.
        EXPECT_EQ(faults.size(), c.flagged ? 1u : 0u) << c.number << " " << c.won;
        if (c.flagged && !faults.empty()) {
            EXPECT_EQ(faults[0].rfind(c.daily ? "daily " : "level ", 0), 0u) << faults[0];
        }
    }
}

TEST(LevelCurve, SampleLevelsKeepToTheCurve) {
    // The last of the easy levels, a marked hard one and a daily one, as the bot plays them quickly.
    std::vector<LevelFigures> sample;
    for (LevelFigures& f : LevelReport::Levels(TRITILE_SOURCE_ASSETS))
        if ((!f.level.daily && (f.level.number == 20 || f.level.number == 30)) ||
            (f.level.daily && f.level.number == 1))
            sample.push_back(f);
    ASSERT_EQ(sample.size(), 3u);
    // With three deals the bounds are coarse: 95% needs all three won on level 20, while 40% needs
    // two of three on the others, as one win is only 33%.
    LevelReport::Play(sample, Quick());
    const std::vector<std::string> faults = LevelCurve::OutOfBounds(sample, false);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Each deal falls under exactly one star count from 0 to 3, so the four counts add up to the
    // deals played.
    for (const LevelFigures& f : sample) EXPECT_EQ(f.stars[0] + f.stars[1] + f.stars[2] + f.stars[3], kDeals);
}
