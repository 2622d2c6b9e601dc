#pragma once
// The player's local date and time: the one reading of the wall clock the game makes (daily bonus, daily
// challenge). Provided to the scene as a service; tests provide a fixed one. Without a service the game
// reads the system's local time.
#include <chrono>

namespace tritile {

class CalendarClock {
  public:
    virtual ~CalendarClock() = default;

    // Local wall time, seconds since the epoch as the local calendar counts them.
    virtual std::chrono::local_seconds Now() const;
    std::chrono::year_month_day Today() const {
        return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Now())};
    }
};

}  // namespace tritile
