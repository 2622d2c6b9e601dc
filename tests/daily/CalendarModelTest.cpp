/*
 * Exercises the daily calendar against a running hub: a cell is bound to a date, a level is drawn
 * for it, and the result of the game is written back. Two records must agree along the way, the
 * day's own entry under its day-month-year key and the history of drawn levels inside DataInGame.
 * The tests read both from the store as well as from memory, so a change that is kept but never
 * written is caught. Month counts, the start-up refresh of the month range and damaged entries are
 * covered the same way.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "FlowTable.h"
#include "daily/CalendarItem.h"
#include "daily/DailyLevel.h"

using namespace tritile;
using namespace tritile::test;
using namespace std::chrono;

namespace {

// The hub with `daily` daily levels, started at noon on 2024-03-15 (from `record` when given), and the
// calendar's cells.
struct Calendar {
    explicit Calendar(int daily = 4, const std::string& record = {}) : table(Options(daily, record)) {}

    static FlowOptions Options(int daily, const std::string& record) {
        FlowOptions options = FlowOptions().Configure([=](FlowTable& t) {
            // An empty record leaves the key out of the store altogether, so the hub starts as on
            // a first run.
            if (!record.empty()) t.store.Set("DataInGame", record);
        });
        options.dailyLevels = daily;
        return options;
    }

    // Builds a new cell on each call, even for a date used before, so a second call shows what a
    // rebuilt calendar reads from the store.
    CalendarItem& Cell(year_month_day date) {
        CalendarItem* cell = table.scene().CreateUIObject("Day")->AddComponent<CalendarItem>();
        cell->SetDay(date, table.game.clock.Now());
        return *cell;
    }
    GameManager& game() { return table.Manager(); }
    // Gives nullopt when the key is absent, so comparing the result with a plain CalendarItemData
    // also proves that the entry exists.
    std::optional<CalendarItemData> Stored(const std::string& key) {
        if (!table.store.Has(key)) return std::nullopt;
        return FromJsonText<CalendarItemData>(table.store.Get(key));
    }

    FlowTable table;
};

constexpr year_month_day k7March2021 = year{2021} / 3 / 7;

}  // namespace

TEST(CalendarItemData, StoredAsCompleteThenLevelIndex) {
    EXPECT_EQ(ToJsonText(CalendarItemData{}), R"({"complete":false,"levelIndex":-1})");
    EXPECT_EQ(ToJsonText(CalendarItemData{true, 4}), R"({"complete":true,"levelIndex":4})");
    EXPECT_EQ(FromJsonText<CalendarItemData>(R"({"levelIndex":3,"complete":true})"),
              (CalendarItemData{true, 3}));
}

TEST(CalendarItemData, DayKeyIsDayMonthYearWithTwoDigitDayAndMonth) {
    struct Case {
        int day, month, year;
        const char* key;
    };
    // 7 March tells day from month if the two are swapped, and 987 shows that the year is not
    // padded to four digits.
    for (const Case& c : std::vector<Case>{{7, 3, 2021, "07-03-2021"},
                                           {10, 10, 2021, "10-10-2021"},
                                           {25, 12, 2020, "25-12-2020"},
                                           {1, 1, 987, "01-01-987"}}) {
        EXPECT_EQ(DayKey(c.day, c.month, c.year), c.key);
        EXPECT_EQ(CalendarItem::GetName(c.day, c.month, c.year), c.key);
        EXPECT_EQ(DayKey(year{c.year} / c.month / c.day), c.key);
    }
}

TEST(CalendarModel, ADayNeverPlayedReadsFreshAndLeavesNoEntry) {
    Calendar c;
    // A snapshot of the whole store: loading, showing and counting a day must not write even a
    // default entry.
    const auto before = c.table.store.values();
    EXPECT_EQ(c.game().LoadCalendarItemData("07-03-2021"), CalendarItemData{});
    CalendarItem& cell = c.Cell(k7March2021);
    EXPECT_EQ(cell.DayData, "07-03-2021");
    EXPECT_TRUE(cell.FirstPlay());
    EXPECT_EQ(c.game().CountDayComplete(year{2021} / 3), 0);
    EXPECT_EQ(c.table.store.values(), before);
}

TEST(CalendarModel, TheFirstPlayDrawsAndWritesAtOnceAndEveryLaterPlayKeepsTheLevel) {
    CountingStore store;
    int drawn = -1;
    {
        Calendar c;
        CalendarItem& cell = c.Cell(k7March2021);
        // Start-up may have written already, so only the difference from this count is checked.
        const int transactions = c.table.store.transactions;
        drawn = AssignDailyLevel(c.game(), cell);
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, 4);
        // The day and the history it joined, in one write, before any level starts.
        EXPECT_EQ(c.table.store.transactions, transactions + 1);
        EXPECT_EQ(c.Stored("07-03-2021"), (CalendarItemData{false, drawn}));
        EXPECT_EQ(StoredRecord(c.table.store).levelIndexDaily, std::vector<int>{drawn});
        EXPECT_EQ(StoredRecord(c.table.store).levelIndexDailyData,
                  JsonArray::ToJson(std::vector<int>{drawn}));
        EXPECT_EQ(c.game().DailyDayKey, "07-03-2021");
        EXPECT_EQ(c.game().CurrentCalendarItem, cell.calendarItemData);

        for (int again = 0; again < 5; ++again) EXPECT_EQ(AssignDailyLevel(c.game(), cell), drawn);
        EXPECT_EQ(AssignDailyLevel(c.game(), c.Cell(k7March2021)), drawn);  // the cell built anew
        // Seven assignments so far, one history entry: replays must not add to it.
        EXPECT_EQ(c.game().GetDataInGame().levelIndexDaily.size(), 1u);
        // Copied out because the first hub and its store end with this block.
        for (const auto& [key, value] : c.table.store.values()) store.Set(key, value);
    }
    // A later run (a crash between the draw and the win included) plays the same level.
    Calendar later(4, store.Get("DataInGame"));
    // The constructor takes only the DataInGame record, so the day's entry is added here, before
    // the cell that reads it is built.
    later.table.store.Set("07-03-2021", store.Get("07-03-2021"));
    EXPECT_EQ(AssignDailyLevel(later.game(), later.Cell(k7March2021)), drawn);
}

TEST(CalendarModel, DaysDrawFromTheWholeCatalogueWhateverTheOthersHave) {
    Calendar c(3);
    std::set<int> seen;
    // With three levels, 31 even draws miss one of them only about once in 100000 runs. It also
    // forces repeats, which the history below must keep: 31 entries, not 3.
    for (unsigned d = 1; d <= 31; ++d) seen.insert(AssignDailyLevel(c.game(), c.Cell(year{2021} / 3 / d)));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(c.game().GetDataInGame().levelIndexDaily.size(), 31u);
}

TEST(CalendarModel, ADailyWinCompletesTheDayKeepingItsLevelAndALossChangesNothing) {
    Calendar c;
    CalendarItem& cell = c.Cell(k7March2021);
    const int level = AssignDailyLevel(c.game(), cell);
    c.game().SetGameMode(GameMode::DAILY);
    const int lastLevel = c.game().GetDataInGame().lastLevel;

    // The argument means lost, not won: true leaves the day open and false completes it.
    c.game().ResultGame(true);
    EXPECT_EQ(c.Stored("07-03-2021"), (CalendarItemData{false, level}));
    EXPECT_FALSE(c.game().IsWinDaily);
    EXPECT_EQ(c.game().DayComplete, 0);

    c.game().ResultGame(false);
    EXPECT_EQ(c.Stored("07-03-2021"), (CalendarItemData{true, level}));
    EXPECT_TRUE(c.game().IsWinDaily);
    EXPECT_EQ(c.game().DayComplete, 1);
    // A daily win must not move the normal progress, neither the last level nor the stats of a
    // normal level.
    EXPECT_EQ(c.game().GetDataInGame().lastLevel, lastLevel);
    for (const auto& normal : c.table.Normal()) EXPECT_EQ(normal->levelStats, LevelStats{});

    // The next result, whatever it is, is not a daily win to show on the calendar.
    c.game().SetGameMode(GameMode::NORMAL);
    c.game().ResultGame(true);
    EXPECT_FALSE(c.game().IsWinDaily);
}

TEST(CalendarModel, TheMonthCountIsItsWonDaysWhateverWasLost) {
    Calendar c;
    // The first and last day of March are both in, while 28 February and 1 April sit just outside
    // and catch a range that is one day too wide.
    for (const char* won : {"01-03-2021", "07-03-2021", "31-03-2021", "01-04-2021", "28-02-2021"})
        c.table.store.Set(won, R"({"complete":true,"levelIndex":1})");
    for (const char* lost : {"02-03-2021", "03-03-2021"})
        c.table.store.Set(lost, R"({"complete":false,"levelIndex":0})");
    EXPECT_EQ(c.game().CountDayComplete(year{2021} / 3), 3);
    EXPECT_EQ(c.game().DayComplete, 3);
    EXPECT_EQ(c.game().CountDayComplete(year{2021} / 2), 1);
}

TEST(CalendarModel, TheMonthRangeIsRefreshedSixtyOneDaysAfterTheStartMonthBegan) {
    struct Case {
        const char* what;
        local_seconds now;
        year_month start, limit;  // after the start-up
    };
    // 1 March plus 61 days (31 in March, 30 in April) is 1 May at midnight, so one minute earlier
    // must keep the saved range. A refresh sets the limit two months before the new start, across
    // the year's end for January 2022: November 2021.
    const local_days may1{year{2021} / 5 / 1};
    const std::vector<Case> cases = {
        {"30 April, a minute to midnight", may1 - minutes{1}, year{2021} / 3, year{2021} / 1},
        {"1 May at midnight", may1, year{2021} / 5, year{2021} / 3},
        {"the clock moved back before March", local_days{year{2021} / 2 / 27}, year{2021} / 3,
         year{2021} / 1},
        {"January", local_days{year{2022} / 1 / 15}, year{2022} / 1, year{2021} / 11},
    };
    for (const Case& k : cases) {
        DataInGame saved;
        saved.startMonthCalendar = 3, saved.startYearCalendar = 2021;
        saved.limitMonthCalendar = 1, saved.limitYearCalendar = 2021;
        // Clock and record are set while the table is being configured because the refresh happens
        // during start-up; setting them afterwards would leave the range untouched.
        FlowTable table(FlowOptions().Configure([&](FlowTable& t) {
            t.game.clock.Set(k.now);
            t.store.Set("DataInGame", ToJsonText(saved));
        }));
        const DataInGame& r = table.Manager().GetDataInGame();
        EXPECT_EQ(year_month(year{r.startYearCalendar}, month{static_cast<unsigned>(r.startMonthCalendar)}),
                  k.start)
            << k.what;
        EXPECT_EQ(year_month(year{r.limitYearCalendar}, month{static_cast<unsigned>(r.limitMonthCalendar)}),
                  k.limit)
            << k.what;
    }
}

TEST(CalendarModel, AStoredLevelTheCatalogueLacksIsLoggedAndDrawnAgain) {
    // A catalogue of two holds levels 0 and 1, so 2 is the first index past the end. The redraw
    // replaces the level but keeps the day complete.
    for (const int stored : {2, 9, -3}) {
        Calendar c(2);
        c.table.store.Set("07-03-2021", R"({"complete":true,"levelIndex":)" + std::to_string(stored) + "}");
        const int level = AssignDailyLevel(c.game(), c.Cell(k7March2021));
        EXPECT_TRUE(level == 0 || level == 1) << stored;
        EXPECT_EQ(c.Stored("07-03-2021"), (CalendarItemData{true, level})) << stored;
        EXPECT_EQ(c.game().GetDataInGame().levelIndexDaily, std::vector<int>{level}) << stored;
        EXPECT_EQ(c.table.game.lines.Count("the catalogue does not hold"), 1) << stored;
    }
}

TEST(CalendarModel, AnUnreadableDayRecordIsKeptAsideOnceAndTheDayStartsAfresh) {
    Calendar c;
    c.table.store.Set("07-03-2021", "{\"complete\":tru");
    CalendarItem& cell = c.Cell(k7March2021);
    EXPECT_TRUE(cell.FirstPlay());
    // The copy's key adds the hub's clock time, noon on 2024-03-15, to the day key, and the
    // damaged text is kept as it was.
    EXPECT_EQ(c.table.store.Get("07-03-2021.unreadable.20240315-120000"), "{\"complete\":tru");
    EXPECT_EQ(c.Stored("07-03-2021"), CalendarItemData{});
    EXPECT_EQ(c.table.game.lines.Count("day record 07-03-2021 is unreadable"), 1);
    // Reading the day twice more finds the fresh entry written above, so nothing further is
    // logged.
    cell.Load();
    c.game().CountDayComplete(year{2021} / 3);
    EXPECT_EQ(c.table.game.lines.Count("unreadable"), 1);
}

TEST(CalendarModel, ASecondPressWithinAFifthOfASecondIsIgnored) {
    Calendar c;
    EXPECT_FALSE(c.game().PrevDoubleClick());
    EXPECT_TRUE(c.game().PlayClick);
    EXPECT_TRUE(c.game().PrevDoubleClick());
    // Ten frames are still inside the window and thirteen are past it. The press refused at frame
    // ten does not restart the wait, or PlayClick would still be set three frames later.
    for (int frame = 0; frame < 10; ++frame) c.table.scene().Step(FlowTable::kFrame);
    EXPECT_TRUE(c.game().PrevDoubleClick());
    for (int frame = 0; frame < 3; ++frame) c.table.scene().Step(FlowTable::kFrame);
    EXPECT_FALSE(c.game().PlayClick);
    EXPECT_FALSE(c.game().PrevDoubleClick());
}
