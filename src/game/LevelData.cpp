#include "game/LevelData.h"

#include <algorithm>
#include <charconv>

#include "runtime/core/Log.h"
#include "runtime/platform/KeyValueStore.h"

namespace tritile {

namespace {

bool ParseNumber(std::string_view piece, float& out) {
    if (piece.empty()) return false;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return error == std::errc() && end == piece.data() + piece.size();
}

// Piece `index` of the text cut at line feeds, empty pieces counted.
std::string_view Piece(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos) return {};
        text.remove_prefix(feed + 1);
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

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
    return ParseNumber(Piece(data.text, 1), widthBoard) && ParseNumber(Piece(data.text, 2), heightBoard);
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
