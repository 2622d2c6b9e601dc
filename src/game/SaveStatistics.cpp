/*
 * Sorts the store's entries by key into kept counts, level stats and day records and builds the
 * statistics page's figures from them in one pass; other keys are passed over.
 */
#include "game/SaveStatistics.h"

#include "game/CalendarItemData.h"
#include "game/CappedSum.h"
#include "game/LevelStats.h"
#include "game/SaveFile.h"

namespace tritile {

SaveStatistics SaveStatistics::Of(const std::map<std::string, std::string>& entries) {
    SaveStatistics figures;
    for (const auto& [key, text] : entries) {
        if (key == PlayStatistics::kKey) {
            if (auto kept = FromJsonText<PlayStatistics>(text)) figures.kept = *kept;
        } else if (const auto number = SaveFile::LevelNumber(key)) {
            const auto stats = FromJsonText<LevelStats>(text);
            if (!stats || !stats->isComplete) continue;
            ++figures.levelsWon;
            figures.stars = CappedSum(figures.stars, stats->star);
            if (stats->star >= 3) ++figures.threeStarLevels;
            figures.bestTimesTotal = CappedSum(figures.bestTimesTotal, stats->bestTime);
            // Entries come in text order, Level_10 before Level_2, so equal times compare the
            // level numbers: both at 40 seconds gives level 2. A time of 0 is skipped, since 0 in
            // fastestWin means none yet.
            if (stats->bestTime > 0 &&
                (figures.fastestWin == 0 || stats->bestTime < figures.fastestWin ||
                 (stats->bestTime == figures.fastestWin && *number < figures.fastestLevel))) {
                figures.fastestWin = stats->bestTime;
                figures.fastestLevel = *number;
            }
        } else if (ReadDayKey(key)) {
            const auto day = FromJsonText<CalendarItemData>(text);
            if (day && day->complete) ++figures.dailyDaysWon;
        }
    }
    return figures;
}

}  // namespace tritile
