/*
 * Counts days and boosters for the statistics record and reads day keys back into dates. CountDay
 * compares today with the date ReadDayKey finds in lastDayPlayed, then stores today in the same
 * text form, so the two depend on DayKey's format. Storing the changed record is left to the
 * caller.
 */
#include "game/PlayStatistics.h"

#include <algorithm>
#include <charconv>

#include "game/CalendarItemData.h"
#include "game/CappedSum.h"

namespace tritile {

std::optional<std::chrono::year_month_day> ReadDayKey(const std::string& key) {
    // The shortest key has a one-digit year: two digits, a dash, two digits, a dash, one digit.
    if (key.size() < 7 || key[2] != '-' || key[5] != '-') return std::nullopt;
    auto number = [&key](std::size_t from, std::size_t to) -> std::optional<int> {
        int value = 0;
        const char* first = key.data() + from;
        const char* last = key.data() + to;
        // from_chars would take a minus sign, so the characters are checked first.
        if (first == last || !std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        if (std::from_chars(first, last, value).ptr != last) return std::nullopt;
        return value;
    };
    const auto day = number(0, 2), month = number(3, 5), year = number(6, key.size());
    if (!day || !month || !year || *year > 99999) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // The key must be the very text DayKey makes of the date: no leading zeros in the year.
    if (!date.ok() || DayKey(date) != key) return std::nullopt;
    return date;
}

bool PlayStatistics::CountDay(std::chrono::year_month_day today) {
    using namespace std::chrono;
    const auto last = ReadDayKey(lastDayPlayed);
    if (last && sys_days{today} <= sys_days{*last}) return false;
    // Played on the 4th and now on the 5th, a run of 4 becomes 5; on the 7th it starts again at 1.
    // The same happens when no last day can be read.
    daysRun = last && sys_days{today} - sys_days{*last} == days{1} ? CappedSum(daysRun, 1) : 1;
    // Must follow the new daysRun, so the longest run is not below the current one, which
    // CheckStatistics demands of a save.
    longestDaysRun = std::max(longestDaysRun, daysRun);
    daysPlayed = CappedSum(daysPlayed, 1);
    lastDayPlayed = DayKey(today);
    return true;
}

void PlayStatistics::CountBooster(BoosterType type) {
    int* count = type == BoosterType::UNDO      ? &boostersUndo
                 : type == BoosterType::HINT    ? &boostersHint
                 : type == BoosterType::SHUFFLE ? &boostersShuffle
                                                : nullptr;
    if (count) *count = CappedSum(*count, 1);
}

}  // namespace tritile
