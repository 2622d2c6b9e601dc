#pragma once
// One day cell of the calendar: the day it stands for, its key and its record. The cell's look (the day
// number, its marks and colours) is built on this by the calendar screen's layout.
#include <chrono>
#include <memory>
#include <string>

#include "game/CalendarItemData.h"
#include "ui/UIHandler.h"

namespace tritile {

class CalendarItem : public UIHandler {
  public:
    // The day's record; null while the cell stands for no day. The hub's CurrentCalendarItem is this very
    // object once the day is selected, so what Play assigns the daily win keeps.
    std::shared_ptr<CalendarItemData> calendarItemData;
    std::string DayData;                       // the day key
    std::chrono::local_seconds GetDateTime{};  // midnight at the start of the day
    bool CanClick = false;                     // the day is today or earlier

    // The day key of a date, the same text as the hub's day key.
    static std::string GetName(int day, int month, int year) { return DayKey(day, month, year); }

    // Makes the cell stand for `date` as seen at `now`, and loads its record.
    void SetDay(std::chrono::year_month_day date, std::chrono::local_seconds now);
    // Forgets the record (an empty cell).
    void DropData() { calendarItemData.reset(); }

    // Reads the record under DayData; replaces the cell's record object.
    void Load();
    const std::shared_ptr<CalendarItemData>& GetData();
    // Writes the record under DayData at once.
    void Save();
    // Assigns the day's level and writes the record at once.
    void Play(int levelIndex);
    // The cell holds a record with no level assigned yet.
    bool FirstPlay() const { return calendarItemData && calendarItemData->levelIndex == -1; }
};

}  // namespace tritile
