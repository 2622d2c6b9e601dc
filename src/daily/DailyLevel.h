#pragma once
// The level a calendar day plays: drawn on the day's first play and kept for good.
namespace tritile {

class CalendarItem;
class GameManager;

// Selects the cell's day on the hub (DailyDayKey, CurrentCalendarItem) and returns the id of its daily
// level. A day without one draws it, adds it to the player's history and writes both at once, before the
// level starts; a day with one reloads its record and keeps it. A stored level the catalogue no longer
// holds is logged and drawn again. -1 when there is no daily level to play.
int AssignDailyLevel(GameManager& game, CalendarItem& cell);

}  // namespace tritile
