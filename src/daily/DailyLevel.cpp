#include "daily/DailyLevel.h"

#include "daily/CalendarItem.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"

namespace tritile {

namespace {

int DailyCount(Scene& scene) {
    const DataGameContainer* levels = DataGameContainer::Exists(scene)
                                          ? DataGameContainer::Instance(scene)
                                          : scene.FindComponent<DataGameContainer>();
    return levels ? static_cast<int>(levels->GetLevelsDailyData().size()) : 0;
}

// Draws the day's level, records it in the history, and writes the day with the player record.
int Draw(GameManager& game, CalendarItem& cell) {
    const auto level = game.GetRandomLevelDaily();
    if (!level) return -1;
    DataInGame& record = game.GetDataInGame();
    record.levelIndexDaily.push_back(level->id);
    record.SaveLevelIndexDaily();
    cell.Play(level->id);
    return level->id;
}

}  // namespace

int AssignDailyLevel(GameManager& game, CalendarItem& cell) {
    if (!cell.calendarItemData) cell.Load();
    game.DailyDayKey = cell.DayData;
    int level = -1;
    if (cell.FirstPlay()) {
        level = Draw(game, cell);
    } else {
        cell.Load();
        level = cell.calendarItemData->levelIndex;
        if (level < 0 || level >= DailyCount(game.scene())) {
            // A catalogue that shrank since the day was drawn: the day gets a level that exists.
            game.log().Warning("[CalendarItem] the day " + cell.DayData + " had daily level " +
                               std::to_string(level) + ", which the catalogue does not hold; drawn again");
            level = Draw(game, cell);
        }
    }
    game.CurrentCalendarItem = cell.calendarItemData;
    return level;
}

}  // namespace tritile
