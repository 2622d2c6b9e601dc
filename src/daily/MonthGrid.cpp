/*
 * Works out month arithmetic in chrono's local calendar types, so no time zone enters; the
 * functions keep no state between calls.
 */
#include "daily/MonthGrid.h"

#include <algorithm>

namespace tritile {

using namespace std::chrono;

MonthGrid MonthGrid::Of(year_month month) {
    MonthGrid grid;
    grid.month = month;
    // c_encoding counts Sunday as 0, so a month that starts on a Wednesday gets offset 3.
    grid.offset = static_cast<int>(weekday{sys_days{month / 1}}.c_encoding());
    grid.days = static_cast<int>(static_cast<unsigned>((month / last).day()));
    return grid;
}

int MonthGrid::DayAt(int cell) const {
    const int day = cell - offset + 1;
    return day >= 1 && day <= days ? day : 0;
}

year_month MonthOf(local_seconds moment) {
    const year_month_day date{floor<std::chrono::days>(moment)};
    return date.year() / date.month();
}

local_seconds Midnight(year_month month, int day) {
    return local_days{month / std::chrono::day{static_cast<unsigned>(day)}};
}

local_seconds AddMonths(local_seconds moment, int months) {
    const local_days midnight = floor<std::chrono::days>(moment);
    const year_month_day date{midnight};
    const year_month to = date.year() / date.month() + std::chrono::months{months};
    // Uncut, 31 January plus one month would be 31 February, which local_days carries on into
    // March.
    const std::chrono::day cut = std::min(date.day(), (to / last).day());
    return local_days{to / cut} + (moment - midnight);
}

bool CanTurnBack(local_seconds shown, year_month limit) {
    const auto wholeDays = floor<std::chrono::days>(shown - local_seconds{local_days{limit / 1}}).count();
    const unsigned day = static_cast<unsigned>(year_month_day{floor<std::chrono::days>(shown)}.day());
    // With a March limit, 15 April is 45 days on, and 45 >= 15 allows turning; 15 March is 14 days
    // on and does not.
    return wholeDays >= static_cast<long>(day);
}

}  // namespace tritile
