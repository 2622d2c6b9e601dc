#include "game/LevelData.h"

#include <algorithm>

#include "board/ParseLayout.h"
#include "runtime/core/Log.h"
#include "runtime/platform/KeyValueStore.h"

namespace tritile {

bool LevelData::Initialize(const KeyValueStore& store, const Logger& log) {
    const std::string key = StatsKey(data.name);
    const std::string stored = store.Get(key);
    levelStats = LevelStats{};
    if (!stored.empty()) {
        if (auto read = FromJsonText<LevelStats>(stored)) {
            levelStats = *read;
        } else {
            // The next win rewrites it; until then the level shows as never played.
            log.Warning("[LevelData] " + key + ": stored stats are unreadable, starting afresh");
        }
    }
    // The size by the game's one reading of a layout; the face count does not bear on it.
    const ParsedLayout layout = ParseLayout(data.text, 1);
    widthBoard = layout.width;
    heightBoard = layout.height;
    return widthBoard > 0 && heightBoard > 0;
}

bool LevelData::LevelComplete(int star, int bestTime, KeyValueStore& store) {
    RecordWin(star, bestTime);
    return Save(store);
}

void LevelData::RecordWin(int star, int bestTime) {
    levelStats.isComplete = true;
    levelStats.star = std::max(levelStats.star, star);
    if (levelStats.bestTime == 0 || levelStats.bestTime > bestTime) levelStats.bestTime = bestTime;
}

std::pair<std::string, std::string> LevelData::StatsEntry() const {
    return {StatsKey(data.name), ToJsonText(levelStats)};
}

bool LevelData::Save(KeyValueStore& store) const {
    const auto [key, value] = StatsEntry();
    return store.Set(key, value);
}

}  // namespace tritile
