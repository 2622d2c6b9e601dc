#include <gtest/gtest.h>

#include <chrono>

#include "daily/MonthGrid.h"

using namespace tritile;
using namespace std::chrono;

// One month for each weekday its 1st falls on; the grid's first column is Sunday.
TEST(MonthGrid, PlacesTheFirstUnderItsWeekdayAndFillsTheMonthsDays) {
    struct Case {
        year_month month;
        int offset, days, lastCell;
    };
    const Case cases[] = {
        {2021y / August, 0, 31, 30},     // Sunday: the first cell
        {2021y / February, 1, 28, 28},   // Monday
        {2021y / June, 2, 30, 31},       // Tuesday
        {2021y / September, 3, 30, 32},  // Wednesday
        {2021y / April, 4, 30, 33},      // Thursday
        {2021y / January, 5, 31, 35},    // Friday
        {2021y / May, 6, 31, 36},        // Saturday, 31 days: 37 of the 42 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.month.month()));
        const MonthGrid grid = MonthGrid::Of(c.month);
        EXPECT_EQ(grid.offset, c.offset);
        EXPECT_EQ(grid.days, c.days);
        int filled = 0;
        for (int cell = 0; cell < MonthGrid::kCells; ++cell)
            if (grid.DayAt(cell)) ++filled;
        EXPECT_EQ(filled, c.days);
        EXPECT_EQ(grid.DayAt(c.offset), 1);
        EXPECT_EQ(grid.DayAt(c.offset - 1), 0);
        EXPECT_EQ(grid.DayAt(c.lastCell), c.days);
        EXPECT_EQ(grid.DayAt(c.lastCell + 1), 0);
        EXPECT_EQ(grid.CellOf(c.days), c.lastCell);
    }
}

TEST(MonthGrid, FebruaryOfALeapYearHasItsTwentyNinth) {
    EXPECT_EQ(MonthGrid::Of(2024y / February).days, 29);
    EXPECT_EQ(MonthGrid::Of(2024y / February).DayAt(4 + 28), 29);  // 1 February 2024 is a Thursday
    EXPECT_EQ(MonthGrid::Of(2023y / February).days, 28);
    EXPECT_EQ(MonthGrid::Of(2000y / February).days, 29);
    EXPECT_EQ(MonthGrid::Of(1900y / February).days, 28);
}

// A month turn keeps the time of day and the day of the month, cut to a shorter month, and stays at the cut
// day afterwards.
TEST(MonthGrid, TurningAMonthCutsTheDayToAShorterMonth) {
    const local_seconds jan31 = local_days{2024y / January / 31} + hours{9} + minutes{30};
    const local_seconds feb = AddMonths(jan31, 1);
    EXPECT_EQ(feb, local_days{2024y / February / 29} + hours{9} + minutes{30});
    EXPECT_EQ(AddMonths(feb, 1), local_days{2024y / March / 29} + hours{9} + minutes{30});
    EXPECT_EQ(AddMonths(local_days{2021y / March / 31}, -1),
              local_seconds{local_days{2021y / February / 28}});
    EXPECT_EQ(AddMonths(local_days{2022y / January / 15}, -1),
              local_seconds{local_days{2021y / December / 15}});
    EXPECT_EQ(AddMonths(local_days{2021y / December / 15}, 1),
              local_seconds{local_days{2022y / January / 15}});
}

// Turning back stops at the limit month, in the year before for a limit in November seen in January.
TEST(MonthGrid, TurningBackStopsAtTheLimitMonth) {
    const year_month limit = 2021y / November;
    const auto on = [](year_month_day d) { return local_days{d} + hours{12}; };
    EXPECT_TRUE(CanTurnBack(on(2022y / January / 15), limit));
    EXPECT_TRUE(CanTurnBack(on(2021y / December / 31), limit));
    EXPECT_TRUE(CanTurnBack(on(2021y / December / 1), limit));
    EXPECT_FALSE(CanTurnBack(on(2021y / November / 15), limit));
    EXPECT_FALSE(CanTurnBack(on(2021y / November / 30), limit));
    EXPECT_FALSE(CanTurnBack(on(2021y / November / 1), limit));
    EXPECT_FALSE(CanTurnBack(on(2021y / October / 20), limit));
}
