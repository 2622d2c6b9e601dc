#pragma once
// One day cell of the calendar: the day it stands for, its key and its record. The cell's look (the day
// number, its marks and colours) is built on this by the calendar screen's layout.
#include <chrono>
#include <memory>
#include <string>

#include "game/CalendarItemData.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/UIHandler.h"

namespace tritile {

class CalendarScreen;
class CanvasGroup;
class GameObject;
class Text;

class CalendarItem : public UIHandler {
  public:
    // The day's record; null while the cell stands for no day. The hub's CurrentCalendarItem is this very
    // object once the day is selected, so what Play assigns the daily win keeps.
    std::shared_ptr<CalendarItemData> calendarItemData;
    std::string DayData;                       // the day key
    std::chrono::local_seconds GetDateTime{};  // midnight at the start of the day
    bool CanClick = false;                     // the day is today or earlier

    // The cell's look, set in the layout.
    Ref<GameObject> completeObj;  // the tick, shown in place of the number on a won day
    Ref<GameObject> canPressObj;  // the tile under a day that can be pressed
    Ref<GameObject> currentObj;   // the selection
    Ref<GameObject> todayObj;     // the ring round today
    Color colorNormal = Color::White();
    Color colorSelected = Color::White();
    Color colorLocked = Color::White();
    Ref<Text> dayInMonth;
    Ref<CanvasGroup> canvasGroup;  // opacity and input of the whole cell
    Ref<GameObject> starPoint;
    int position = 0;  // in the grid, 0 to 41
    Ref<CalendarScreen> calendarScreen;

    std::string DayInfor() const;  // the day number's text
    GameObject* GetStarPoint() const { return starPoint.get(); }
    // Shows day `day` of the month of `dateTime` at grid position `position`: its number, or its tick once
    // won; locked, drawn in the locked colour and deaf to presses, while it lies ahead of now; today ringed.
    void Setup(int position, int day, std::chrono::local_seconds dateTime, CalendarScreen& calendarScreen);
    // An empty cell is transparent and takes no input; either way the record is dropped.
    void VisibleObj(bool visible);
    void VisibleCompleteObj(bool visible);
    void VisibleCurrent(bool visible);
    // A press selects the day, unless it is locked.
    void OnEventPlayClicked();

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
