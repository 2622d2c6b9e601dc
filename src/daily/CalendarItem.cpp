/*
 * Ties a calendar cell to one date and passes its record to and from the GameManager under the
 * DayData key. SetDay must come first, since Load and Save use the key it sets.
 */
#include "daily/CalendarItem.h"

#include "game/GameManager.h"
#include "runtime/core/Scene.h"

namespace tritile {

void CalendarItem::SetDay(std::chrono::year_month_day date, std::chrono::local_seconds now) {
    GetDateTime = std::chrono::local_days{date};
    // Midnight itself counts, so today is open from its first second.
    CanClick = now >= GetDateTime;
    DayData = DayKey(date);
    Load();
}

void CalendarItem::Load() {
    GameManager* game = GameManager::Instance(scene());
    calendarItemData =
        std::make_shared<CalendarItemData>(game ? game->LoadCalendarItemData(DayData) : CalendarItemData{});
}

// Reloading replaces the record object, so a pointer taken earlier no longer sees changes made
// here.
const std::shared_ptr<CalendarItemData>& CalendarItem::GetData() {
    Load();
    return calendarItemData;
}

void CalendarItem::Save() {
    if (!calendarItemData) return;
    if (GameManager* game = GameManager::Instance(scene()))
        game->SaveCalendarItemData(DayData, *calendarItemData);
}

void CalendarItem::Play(int levelIndex) {
    if (!calendarItemData) calendarItemData = std::make_shared<CalendarItemData>();
    calendarItemData->levelIndex = levelIndex;
    Save();
}

}  // namespace tritile
