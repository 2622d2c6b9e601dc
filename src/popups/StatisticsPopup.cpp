/*
 * Turns the save into the lines of the statistics page. Each showing calls Read for fresh figures,
 * formats them in the order of the Row enum and copies them into the labels, so nothing is cached
 * between showings.
 */
#include "popups/StatisticsPopup.h"

#include <cstdio>

#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/KeyValueStore.h"
#include "runtime/ui/Text.h"

namespace tritile {

// `entries` is a local map, so putting the hub's live counts under their key changes the figures
// and not the store. Without a store the figures come from those counts alone.
SaveStatistics StatisticsPopup::Read() {
    const KeyValueStore* store = scene().Service<KeyValueStore>();
    auto entries = store ? store->AllEntries() : std::map<std::string, std::string>{};
    if (const GameManager* game = GameManager::Instance(scene()))
        entries[PlayStatistics::kKey] = ToJsonText(game->playStatistics);
    return SaveStatistics::Of(entries);
}

// Hours appear from 3600 seconds on: 3729 gives 3729 / 3600 = 1, 62 % 60 = 2 and 3729 % 60 = 9, so
// "1:02:09". The leading part is not padded: 42 gives "0:42".
std::string StatisticsPopup::ClockText(int seconds) {
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void StatisticsPopup::OnShowing(const PopupData& /*inData*/) {
    const SaveStatistics figures = Read();
    const DataGameContainer* levels =
        DataGameContainer::Exists(scene()) ? DataGameContainer::Instance(scene()) : nullptr;
    const int campaign = levels ? static_cast<int>(levels->GetLevelsNormalData().size()) : 0;
    const GameManager* game = GameManager::Instance(scene());
    const LanguageData* table = game ? game->CurrentLanguageTable() : nullptr;
    const std::string level = table ? table->level : LanguageData().level;
    // When the number of campaign levels is not known, the count stands alone instead of reading
    // "5 / 0".
    auto outOf = [campaign](int count, int most) {
        return campaign > 0 ? std::to_string(count) + " / " + std::to_string(most) : std::to_string(count);
    };
    // The order must match Row, since the index picks the label. With 40 levels the stars are out
    // of 120. Times show "-" until there is a win to take them from.
    const std::string shown[kRows] = {
        outOf(figures.levelsWon, campaign),
        outOf(figures.stars, campaign * 3),
        figures.fastestWin > 0
            ? ClockText(figures.fastestWin) + " (" + level + " " + std::to_string(figures.fastestLevel) + ")"
            : "-",
        figures.levelsWon > 0 ? ClockText(figures.bestTimesTotal) : "-",
        std::to_string(figures.dailyDaysWon),
        std::to_string(figures.BoostersUsed()),
        std::to_string(figures.kept.daysPlayed),
        std::to_string(figures.kept.longestDaysRun),
    };
    // Bounded by both lists, so a layout with fewer rows shows the first ones.
    for (int row = 0; row < kRows && row < static_cast<int>(values.size()); ++row)
        if (Text* value = values[static_cast<std::size_t>(row)].get()) value->text = shown[row];
}

}  // namespace tritile
