#pragma once
// The statistics page's figures, all read from the save as it is stored: the levels' stats, the days'
// records and the few counts kept for it alone (PlayStatistics).
#include <map>
#include <string>

#include "game/CappedSum.h"
#include "game/PlayStatistics.h"

namespace tritile {

struct SaveStatistics {
    int levelsWon = 0;
    int stars = 0;
    int threeStarLevels = 0;
    int fastestWin = 0;    // the smallest best time of a won level, whole seconds; 0 when none took any time
    int fastestLevel = 0;  // its level number, from 1
    int bestTimesTotal = 0;  // the won levels' best times added up
    int dailyDaysWon = 0;
    PlayStatistics kept;  // boosters used and days played

    // Each count may be at the top of an int (an edited save imports so), so the sum stops there too.
    int BoostersUsed() const {
        return CappedSum(CappedSum(kept.boostersUndo, kept.boostersHint), kept.boostersShuffle);
    }

    // From every entry of a store; entries that do not read count as nothing.
    static SaveStatistics Of(const std::map<std::string, std::string>& entries);

    bool operator==(const SaveStatistics&) const = default;
};

}  // namespace tritile
