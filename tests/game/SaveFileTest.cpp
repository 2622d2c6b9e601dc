// The save as a file: a round trip gives back the very store, a file that is not a whole good save is refused
// with its reason and changes nothing, and the statistics read from a store built by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "game/CalendarItemData.h"
#include "game/DataInGame.h"
#include "game/LevelStats.h"
#include "game/PlayStatistics.h"
#include "game/SaveFile.h"
#include "game/SaveStatistics.h"
#include "runtime/core/Log.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/SqliteKeyValueStore.h"

using namespace tritile;
using namespace std::chrono;

namespace {

// A fixed day keeps the file name and the written text the same on every run.
constexpr year_month_day kToday{year{2026}, December, day{24}};

// The bad-file cases lean on these numbers. Level keys count from 1, so Level_200 is the last one
// allowed and Level_201 is refused. Language and daily level indices count from 0, so 8 and 60 are
// each the first value out of range.
SaveLimits Limits() {
    SaveLimits limits;
    limits.record.levels = 200;
    limits.record.languages = 8;
    limits.record.themes = 8;
    limits.dailyLevels = 60;
    return limits;
}

// Gives the text the game itself would store for a level, so round trips can be compared character
// by character.
std::string Stats(int star, int bestTime, bool complete) {
    return ToJsonText(LevelStats{star, bestTime, complete});
}

// A player of a few weeks, with one record the game once could not read and kept aside.
std::map<std::string, std::string> APlayer() {
    DataInGame record;
    record.gold = 1234;
    record.lastLevel = 11;
    record.currentLanguage = 3;
    // The equipped theme has to be one of the owned ones, or the reader would refuse this save.
    // Theme 1 is left out so that a case below can equip it and be refused.
    record.themesOwned = {0, 2};
    record.currentTheme = 2;
    record.boosterHint = 4;
    record.tutorial = false;
    record.levelIndexDaily = {3, 17};
    // Has to follow the assignment of levelIndexDaily: the record holds the list in a second form
    // too, and the reader refuses a save in which the two differ.
    record.SaveLevelIndexDaily();
    PlayStatistics kept;
    kept.boostersUndo = 2;
    kept.boostersShuffle = 1;
    // Two days in a row give daysPlayed 2 and a longest run of 2, the figures that the statistics
    // test expects.
    kept.CountDay(year_month_day{year{2026}, December, day{22}});
    kept.CountDay(year_month_day{year{2026}, December, day{23}});
    // The last entry is deliberately broken JSON. It has to travel as a plain string, since
    // parsing it would make the whole save fail.
    return {{"DataInGame", ToJsonText(record)},
            {"Level_1", Stats(3, 20, true)},
            {"Level_2", Stats(2, 41, true)},
            {"Level_10", Stats(1, 12, true)},
            {"23-12-2026", ToJsonText(CalendarItemData{true, 17})},
            {"24-12-2026", ToJsonText(CalendarItemData{false, 3})},
            {"Statistics", ToJsonText(kept)},
            {"DataInGame.unreadable.20261201-101500", "{\"gold\":\"lots\""}};
}

// Edits the file as text, which is needed for a number such as 1e999 that a parsed Json value
// could not hold. Only the first match is replaced. A missing pattern is reported as a test
// failure and the text comes back unchanged, so a change of the file's layout cannot go unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) ADD_FAILURE() << "no " << from << " in the file";
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Fills a memory store through Set, one entry at a time, so a test can state the whole starting
// content in one expression.
MemoryKeyValueStore StoreOf(const std::map<std::string, std::string>& entries) {
    MemoryKeyValueStore store;
    for (const auto& [key, value] : entries) store.Set(key, value);
    return store;
}

}  // namespace

// The second date shows that month and day are padded to two digits, which keeps file names in
// date order when sorted by name.
TEST(SaveFile, IsNamedForTheDayItWasExported) {
    EXPECT_EQ(SaveFile::FileName(kToday), "tritile-save-2026-12-24.json");
    EXPECT_EQ(SaveFile::FileName(year_month_day{year{2027}, March, day{7}}), "tritile-save-2027-03-07.json");
}

// The target starts with a level the player does not have and with a different record. ReplaceAll
// must drop the first and overwrite the second, so a merge of the two stores would fail the
// comparison.
TEST(SaveFile, ARoundTripGivesBackTheVeryStore) {
    const auto player = APlayer();
    const auto text = SaveFile::Write(player, kToday, Limits());
    ASSERT_TRUE(text) << text.error;
    const auto read = SaveFile::Read(text.value, Limits());
    ASSERT_TRUE(read) << read.error;
    MemoryKeyValueStore other = StoreOf({{"Level_5", Stats(1, 9, true)}, {"DataInGame", "{}"}});
    ASSERT_TRUE(other.ReplaceAll(read.value));
    EXPECT_EQ(other.values(), player) << "every key back with its very text, and nothing else left";
}

// Runs the same round trip through Export and Import with databases on disk. The directory is
// declared before the stores and is therefore destroyed after them.
TEST(SaveFile, ARoundTripThroughFilesOnTheDiskGivesBackTheVeryStore) {
    const test::TempDir dir;
    const Logger quiet([](LogLevel, std::string_view) {});
    auto from = SqliteKeyValueStore::Open(dir.path() / "from", quiet);
    auto to = SqliteKeyValueStore::Open(dir.path() / "to", quiet);
    ASSERT_TRUE(from && to);
    for (const auto& [key, value] : APlayer()) from.value->Set(key, value);
    // A level missing from the exported player, so the final comparison also proves that the
    // import removes what was there before.
    to.value->Set("Level_7", Stats(2, 5, true));
    const auto file = dir.path() / SaveFile::FileName(kToday);
    ASSERT_EQ(SaveFile::Export(*from.value, file, kToday, Limits()), "");
    // A finished export leaves no partial file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".partial"));
    ASSERT_EQ(SaveFile::Import(*to.value, file, Limits()), "");
    EXPECT_EQ(to.value->AllEntries(), APlayer());
}

// The window placement is the one key a round trip does not carry over. The importing store keeps
// its own value while everything else is replaced, so a window is not put where another screen had
// room for it.
TEST(SaveFile, TheWindowsPlaceStaysWithTheComputerItWasLeftOn) {
    const test::TempDir dir;
    MemoryKeyValueStore from = StoreOf(APlayer());
    from.Set(SaveFile::kWindowPlacementKey, R"({"x":40,"y":30,"width":540,"height":960})");
    const auto file = dir.path() / SaveFile::FileName(kToday);
    ASSERT_EQ(SaveFile::Export(from, file, kToday, Limits()), "") << "a windowed player's save exports";
    const std::string here = R"({"x":0,"y":0,"width":1080,"height":1920})";
    MemoryKeyValueStore to = StoreOf({{"Level_5", Stats(1, 9, true)}, {SaveFile::kWindowPlacementKey, here}});
    ASSERT_EQ(SaveFile::Import(to, file, Limits()), "");
    // The expected store is the player's entries plus the target's own placement. Level_5 is
    // absent from it and must be gone.
    auto expected = APlayer();
    expected[SaveFile::kWindowPlacementKey] = here;
    EXPECT_EQ(to.values(), expected);
}

// Write applies the rule that Read applies too: without a DataInGame entry there is no save,
// whatever else the store holds.
TEST(SaveFile, ASaveWithoutAPlayerRecordIsNotExported) {
    const auto text = SaveFile::Write({{"Level_1", Stats(3, 20, true)}}, kToday, Limits());
    EXPECT_FALSE(text);
    EXPECT_NE(text.error.find("no player record"), std::string::npos) << text.error;
}

// Each bad file is refused with its reason, and the store keeps all it held.
TEST(SaveFile, ABadFileIsRefusedWithItsReasonAndChangesNothing) {
    // The unedited file has to be good, or the cases below could be refused for a reason other
    // than their own edit.
    const auto good = SaveFile::Write(APlayer(), kToday, Limits());
    ASSERT_TRUE(good) << good.error;
    const Json file = Json::parse(good.value);
    // Applies one change to a fresh copy of the good file, so the edits do not add up from case to
    // case.
    auto edited = [&file](auto change) {
        Json copy = file;
        change(copy);
        return copy.dump();
    };
    struct Case {
        const char* name;
        std::string text;
        // Matching a part of the message shows that the intended check refused the file, not an
        // earlier one that happened to catch it.
        const char* reason;  // a part of the message
    };
    // The cases go from text that does not parse, through the outer members and the entry keys, to
    // values inside a record. Some break a rule between two values: theme 1 is within the 8 themes
    // but not in the owned [0, 2], a daily list of [3] disagrees with the stored [3, 17], and a
    // run of 9 days cannot come from 2 days played.
    const Case cases[] = {
        {"empty", "", "not JSON"},
        {"cut short", good.value.substr(0, good.value.size() / 2), "not JSON"},
        {"an array", "[1, 2]", "not a Tritile save"},
        {"a number beyond any value", "8e884", "number out of range"},
        {"gold beyond any value", Replaced(good.value, "\"gold\": 1234", "\"gold\": 1e999"),
         "number out of range"},
        {"another game's", edited([](Json& j) { j["game"] = "Mahjong"; }), "not a Tritile save"},
        {"a newer version", edited([](Json& j) { j["version"] = 2; }), "newer Tritile"},
        {"version zero", edited([](Json& j) { j["version"] = 0; }), "unknown version"},
        {"version a string", edited([](Json& j) { j["version"] = "1"; }), "no version"},
        {"an unknown member", edited([](Json& j) { j["cloud"] = true; }), "unknown member \"cloud\""},
        {"no entries", edited([](Json& j) { j.erase("entries"); }), "no entries"},
        {"no record", edited([](Json& j) { j["entries"].erase("DataInGame"); }), "no player record"},
        {"an unknown entry", edited([](Json& j) { j["entries"]["Cheats"] = 1; }), "unknown entry \"Cheats\""},
        {"a level key with a zero",
         edited([](Json& j) { j["entries"]["Level_01"] = j["entries"]["Level_1"]; }), "unknown entry"},
        {"a level the game lacks",
         edited([](Json& j) { j["entries"]["Level_201"] = j["entries"]["Level_1"]; }), "does not have"},
        {"a day that is no date",
         edited([](Json& j) { j["entries"]["31-02-2026"] = j["entries"]["23-12-2026"]; }), "unknown entry"},
        {"gold a string", edited([](Json& j) { j["entries"]["DataInGame"]["gold"] = "1234"; }), "wrong type"},
        {"gold negative", edited([](Json& j) { j["entries"]["DataInGame"]["gold"] = -5; }),
         "gold -5 is out of range"},
        {"gold past an int", edited([](Json& j) { j["entries"]["DataInGame"]["gold"] = 1e12; }),
         "wrong type"},
        {"a language the game lacks",
         edited([](Json& j) { j["entries"]["DataInGame"]["currentLanguage"] = 8; }),
         "currentLanguage 8 is out of range"},
        {"a theme not owned", edited([](Json& j) { j["entries"]["DataInGame"]["currentTheme"] = 1; }),
         "out of range"},
        {"a member missing", edited([](Json& j) { j["entries"]["DataInGame"].erase("rateUs"); }),
         "lacks the member \"rateUs\""},
        {"a member unknown", edited([](Json& j) { j["entries"]["Level_1"]["coins"] = 3; }),
         "unknown member \"coins\""},
        {"four stars", edited([](Json& j) { j["entries"]["Level_2"]["star"] = 4; }),
         "star 4 is out of range"},
        {"a negative time", edited([](Json& j) { j["entries"]["Level_2"]["bestTime"] = -1; }),
         "out of range"},
        {"the two daily lists apart",
         edited([](Json& j) { j["entries"]["DataInGame"]["levelIndexDaily"] = Json::array({3}); }),
         "does not hold the list"},
        {"a daily level the game lacks",
         edited([](Json& j) { j["entries"]["23-12-2026"]["levelIndex"] = 60; }),
         "levelIndex 60 is out of range"},
        {"a record that is a string", edited([](Json& j) { j["entries"]["Level_1"] = "{}"; }),
         "not a JSON object"},
        {"a kept-aside text not a string",
         edited([](Json& j) { j["entries"]["DataInGame.unreadable.20261201-101500"] = 3; }), "not a string"},
        {"statistics that disagree", edited([](Json& j) { j["entries"]["Statistics"]["daysRun"] = 9; }),
         "do not agree"},
    };
    const test::TempDir dir;
    // Each text is tried twice, once through Read for the reason and once through Import for the
    // effect on a store that already holds a game.
    for (const Case& c : cases) {
        const auto read = SaveFile::Read(c.text, Limits());
        EXPECT_FALSE(read) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        // The message has to stay on one line, whatever the refused file contains.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.name << ": one line";

        MemoryKeyValueStore store =
            StoreOf({{"DataInGame", "{\"gold\":7}"}, {"Level_3", Stats(1, 30, true)}});
        const auto before = store.values();
        const auto path = dir.path() / "bad.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Import opens the file. Truncating matters because all cases share one path, and a
        // longer earlier text would otherwise leave its tail behind.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_NE(SaveFile::Import(store, path, Limits()), "") << c.name;
        EXPECT_EQ(store.values(), before) << c.name << ": nothing changes";
    }
}

// A path that does not exist gives the "no file" reason, and the store keeps its single entry.
TEST(SaveFile, AMissingFileIsRefused) {
    MemoryKeyValueStore store = StoreOf({{"DataInGame", "{}"}});
    EXPECT_NE(SaveFile::Import(store, "/nonexistent/tritile-save.json", Limits()).find("no file"),
              std::string::npos);
    EXPECT_EQ(store.values().size(), 1u);
}

// CountDay returns whether the day was new. The three counters are checked after every step, so a
// wrong intermediate value shows even if the final one is right.
TEST(PlayStatistics, CountsEachDayOnceAndTheLongestRunOfDaysInARow) {
    struct Step {
        int day;  // of December 2026
        bool counted;
        int played, run, longest;
    };
    PlayStatistics kept;
    // The second visit on day 1 counts nothing. Day 5 comes after a gap, so the run falls back to
    // 1 while the longest stays 3. Day 4 then lies before the last counted day and is ignored,
    // which leaves day 6 to continue from day 5 with a run of 2.
    for (const Step& step :
         {Step{1, true, 1, 1, 1}, Step{1, false, 1, 1, 1}, Step{2, true, 2, 2, 2}, Step{3, true, 3, 3, 3},
          Step{5, true, 4, 1, 3}, Step{4, false, 4, 1, 3}, Step{6, true, 5, 2, 3}}) {
        EXPECT_EQ(kept.CountDay(year_month_day{year{2026}, December, day{static_cast<unsigned>(step.day)}}),
                  step.counted)
            << step.day;
        EXPECT_EQ(kept.daysPlayed, step.played) << step.day;
        EXPECT_EQ(kept.daysRun, step.run) << step.day;
        EXPECT_EQ(kept.longestDaysRun, step.longest) << step.day;
    }
    // The ignored day 4 must not have moved the last day back. The text has the day first, as the
    // daily entry keys do.
    EXPECT_EQ(kept.lastDayPlayed, "06-12-2026");
    // A run goes on over the turn of a month and of a year.
    PlayStatistics turn;
    // The two dates share neither month nor year, so comparing day numbers alone would see a break
    // here.
    turn.CountDay(year_month_day{year{2026}, December, day{31}});
    turn.CountDay(year_month_day{year{2027}, January, day{1}});
    EXPECT_EQ(turn.longestDaysRun, 2);
}

// Won levels are 1, 2 and 10, with 3 + 2 + 1 = 6 stars and 20 + 41 + 12 = 73 seconds in all. The
// fastest win is 12 seconds on level 10; the 0 seconds of the unwon Level_3 must not beat it. The
// 23rd and 25th are won days and the 24th is not, giving 2, and 2 undos plus 1 shuffle make 3
// boosters.
TEST(SaveStatistics, AreReadFromAStoreBuiltByHand) {
    auto entries = APlayer();
    entries["Level_3"] = Stats(0, 0, false);  // tried, never won
    entries["Level_4"] = "not json";          // counts as nothing
    entries["25-12-2026"] = ToJsonText(CalendarItemData{true, 5});
    const SaveStatistics figures = SaveStatistics::Of(entries);
    EXPECT_EQ(figures.levelsWon, 3);
    EXPECT_EQ(figures.stars, 6);
    EXPECT_EQ(figures.threeStarLevels, 1);
    EXPECT_EQ(figures.fastestWin, 12);
    EXPECT_EQ(figures.fastestLevel, 10);
    EXPECT_EQ(figures.bestTimesTotal, 73);
    EXPECT_EQ(figures.dailyDaysWon, 2);
    EXPECT_EQ(figures.BoostersUsed(), 3);
    EXPECT_EQ(figures.kept.daysPlayed, 2);
    EXPECT_EQ(figures.kept.longestDaysRun, 2);
    EXPECT_EQ(SaveStatistics::Of({}), SaveStatistics{}) << "a new player's page shows zeros";
}
