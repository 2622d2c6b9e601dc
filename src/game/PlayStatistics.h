#pragma once
// What the statistics page shows that the rest of the save cannot tell: the boosters used and the days on
// which the player dealt a level. Stored as JSON under "Statistics", apart from the player record, whose
// members stay as players' saves hold them. The members, their order and their types are what saves hold.
#include <chrono>
#include <optional>
#include <string>

#include "common/BoosterType.h"
#include "runtime/platform/Json.h"

namespace tritile {

struct PlayStatistics {
    static constexpr const char* kKey = "Statistics";

    int boostersUndo = 0;
    int boostersHint = 0;
    int boostersShuffle = 0;
    int daysPlayed = 0;
    std::string lastDayPlayed;  // DayKey of the last day a level was dealt; empty before the first
    int daysRun = 0;            // days in a row up to lastDayPlayed
    int longestDaysRun = 0;

    // Counts `today` as a day played. False when it was counted already, or lies before the last day
    // counted (a clock moved back), which changes nothing.
    bool CountDay(std::chrono::year_month_day today);
    void CountBooster(BoosterType type);

    bool operator==(const PlayStatistics&) const = default;
};

TRITILE_JSON_RECORD(PlayStatistics, boostersUndo, boostersHint, boostersShuffle, daysPlayed, lastDayPlayed,
                    daysRun, longestDaysRun)

// The date a DayKey ("DD-MM-YYYY") names; nothing for a text that is no day key of a real date.
std::optional<std::chrono::year_month_day> ReadDayKey(const std::string& key);

}  // namespace tritile
