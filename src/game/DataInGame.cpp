/*
 * Carries the daily level list to and from its JsonArray text; Load parses into a separate list
 * first, so a failed read clears nothing.
 */
#include "game/DataInGame.h"

#include "common/JsonArray.h"

namespace tritile {

bool DataInGame::Load() {
    if (levelIndexDailyData.empty()) return true;
    auto indices = JsonArray::FromJson<int>(levelIndexDailyData);
    if (!indices) return false;
    levelIndexDaily.clear();
    levelIndexDaily.insert(levelIndexDaily.end(), indices->begin(), indices->end());
    return true;
}

void DataInGame::SaveLevelIndexDaily() {
    levelIndexDailyData = JsonArray::ToJson(levelIndexDaily);
}

}  // namespace tritile
