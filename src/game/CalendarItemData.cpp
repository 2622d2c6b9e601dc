/*
 * Builds a calendar day's text key; the date overload unpacks its fields and hands them to the
 * other.
 */
#include "game/CalendarItemData.h"

#include "game/GameManager.h"

namespace tritile {

std::string DayKey(int day, int month, int year) {
    return GameManager::ConvertNumber(day) + "-" + GameManager::ConvertNumber(month) + "-" +
           std::to_string(year);
}

std::string DayKey(std::chrono::year_month_day date) {
    // day and month convert only to unsigned, hence the second cast.
    return DayKey(static_cast<int>(static_cast<unsigned>(date.day())),
                  static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year()));
}

}  // namespace tritile
