#pragma once
// One calendar day's daily challenge: its level once drawn, and whether it was ever won. Stored as JSON under
// the day's key; the members, their order and their types are what players' saves hold.
#include <chrono>
#include <string>

#include "runtime/platform/Json.h"

namespace tritile {

struct CalendarItemData {
    bool complete = false;
    int levelIndex = -1;  // id (and position) in the daily catalogue; -1 until the day's first play

    bool operator==(const CalendarItemData&) const = default;
};

TRITILE_JSON_RECORD(CalendarItemData, complete, levelIndex)

// "DD-MM-YYYY": day and month in two digits at least, the year as it is (7 March 2021 is 07-03-2021).
std::string DayKey(int day, int month, int year);
std::string DayKey(std::chrono::year_month_day date);

}  // namespace tritile
