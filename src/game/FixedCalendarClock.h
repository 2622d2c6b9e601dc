#pragma once
// A calendar that shows the moment it is set to, for tests and replays.
#include "game/CalendarClock.h"

namespace tritile {

class FixedCalendarClock : public CalendarClock {
  public:
    explicit FixedCalendarClock(std::chrono::local_seconds now) : now_(now) {}
    explicit FixedCalendarClock(std::chrono::year_month_day date)
        : now_(std::chrono::local_days{date} + std::chrono::hours{12}) {}

    std::chrono::local_seconds Now() const override { return now_; }
    void Set(std::chrono::local_seconds now) { now_ = now; }

  private:
    std::chrono::local_seconds now_;
};

}  // namespace tritile
