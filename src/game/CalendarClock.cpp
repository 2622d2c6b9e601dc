/*
 * Breaks the system's time into local calendar fields and rebuilds them as one local_seconds.
 */
#include "game/CalendarClock.h"

#include <ctime>

namespace tritile {

std::chrono::local_seconds CalendarClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0: 121 and 2 give March 2021.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace tritile
