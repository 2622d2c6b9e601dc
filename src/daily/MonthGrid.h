#pragma once
// The calendar's arithmetic, apart from its cells: where the days of a month fall in six weeks of seven days
// that start on Sunday, how a month is turned (the day kept, cut to a shorter month), and how far back the
// calendar may turn.
#include <chrono>

namespace tritile {

struct MonthGrid {
    static constexpr int kCells = 42;  // six rows of seven

    std::chrono::year_month month;
    int offset = 0;  // the cell of the 1st: Sunday 0 to Saturday 6
    int days = 0;    // days in the month

    static MonthGrid Of(std::chrono::year_month month);
    // The day of the month shown at a cell, or 0 where the cell holds no day.
    int DayAt(int cell) const;
    // The cell of a day of the month.
    int CellOf(int day) const { return offset + day - 1; }
};

std::chrono::year_month MonthOf(std::chrono::local_seconds moment);
// Midnight at the start of a day of a month.
std::chrono::local_seconds Midnight(std::chrono::year_month month, int day);
// `moment` moved by `months` calendar months, at the same time of day, its day of the month cut to the length
// of a shorter month.
std::chrono::local_seconds AddMonths(std::chrono::local_seconds moment, int months);
// Whether the calendar showing `shown` may turn back a month: the whole days from the 1st of the limit month
// to `shown` are at least the day of the month of `shown`. On today's day of the month that is false exactly
// in the limit month.
bool CanTurnBack(std::chrono::local_seconds shown, std::chrono::year_month limit);

}  // namespace tritile
