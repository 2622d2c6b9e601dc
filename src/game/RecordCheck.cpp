/*
 * Corrects a player record in memory: BringIntoRange clamps its numbers and repairs the owned
 * themes, and CatchUpWithStats lifts its progress to match the won levels. Each correction adds a
 * piece of text to one list, so an empty list means the record was left as it was. The save file
 * check relies on that to detect bad values. Writing the record back is left to the caller.
 */
#include "game/RecordCheck.h"

#include <algorithm>
#include <limits>

#include "common/ConstValue.h"

namespace tritile {

namespace {

std::string ListText(const std::vector<int>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + std::to_string(list[i]);
    return text + "]";
}

// With 4 themes, an owned list of [2, 2, 7, 0] becomes [2, 0], and an equipped theme 3 then gives
// way to 2.
void FitThemes(DataInGame& record, int themes, std::vector<std::string>& changed) {
    std::vector<int> kept;
    for (const int theme : record.themesOwned)
        if (theme >= 0 && theme < themes && std::find(kept.begin(), kept.end(), theme) == kept.end())
            kept.push_back(theme);
    // Also guarantees that kept.front() below has an element to return.
    if (kept.empty()) kept.push_back(0);
    if (kept != record.themesOwned) {
        changed.push_back("themesOwned " + ListText(record.themesOwned) + " -> " + ListText(kept));
        record.themesOwned = kept;
    }
    if (std::find(kept.begin(), kept.end(), record.currentTheme) == kept.end()) {
        changed.push_back("currentTheme " + std::to_string(record.currentTheme) + " (not owned) -> " +
                          std::to_string(kept.front()));
        record.currentTheme = kept.front();
    }
}

}  // namespace

std::vector<std::string> BringIntoRange(DataInGame& record, const RecordLimits& limits) {
    std::vector<std::string> changed;
    constexpr int kFree = std::numeric_limits<int>::max();
    auto fit = [&changed](const char* name, int& value, int most) {
        // A count of 0 gives a highest index of -1, and clamp requires its upper bound not to be
        // below the lower; the inner max lifts it to 0.
        const int kept = std::clamp(value, 0, std::max(most, 0));
        if (kept == value) return;
        changed.push_back(std::string(name) + " " + std::to_string(value) + " -> " + std::to_string(kept));
        value = kept;
    };
    fit("gold", record.gold, kFree);
    // The count itself is allowed here, while the language and theme indexes stop one short of
    // theirs.
    fit("lastLevel", record.lastLevel, limits.levels.value_or(kFree));
    fit("currentLanguage", record.currentLanguage, limits.languages ? *limits.languages - 1 : kFree);
    fit("currentTheme", record.currentTheme, limits.themes ? *limits.themes - 1 : kFree);
    if (limits.themes) FitThemes(record, *limits.themes, changed);
    fit("currentDailyBonus", record.currentDailyBonus, ConstValue::MAX_DAILY_BONUS_GET - 1);
    fit("boosterUndo", record.boosterUndo, kFree);
    fit("boosterHint", record.boosterHint, kFree);
    fit("boosterShuffle", record.boosterShuffle, kFree);
    return changed;
}

std::optional<int> CatchUpWithStats(DataInGame& record,
                                    const std::vector<std::shared_ptr<LevelData>>& levels) {
    std::optional<int> furthest;
    // Takes the highest id, so the list need not be sorted, and null entries are skipped.
    for (const auto& level : levels)
        if (level && level->IsLevelCompleted()) furthest = std::max(furthest.value_or(level->id), level->id);
    // With level id 6 won, a lastLevel of 5 or 6 becomes 7, while 7 or more stays.
    if (!furthest || record.lastLevel > *furthest) return std::nullopt;
    record.lastLevel = *furthest + 1;
    return furthest;
}

}  // namespace tritile
