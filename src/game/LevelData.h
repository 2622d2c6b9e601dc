#pragma once
// One level's descriptor: its id, its saved stats and its layout text, kept loaded for the whole run so that
// setting the level up needs no further loading. Descriptors are shared (the catalogue's lists, the level
// being played): a win recorded through one is seen through all.
#include <string>
#include <string_view>
#include <utility>

#include "game/LevelStats.h"
#include "runtime/platform/TextLoader.h"

namespace tritile {

class KeyValueStore;
class Logger;

struct LevelData {
    std::string levelName;  // "Level_" and the layout text's name
    int id = 0;             // the text's name as a number, minus 1: the text named 1 has id 0
    LevelStats levelStats;
    NamedText data;  // the layout text and its name
    float widthBoard = 0;
    float heightBoard = 0;

    // The store key of a level's stats: "Level_" and the name of its layout text (its number, not its id).
    static std::string StatsKey(std::string_view textName) { return "Level_" + std::string(textName); }

    // Reads the stats stored for this level (fresh ones when there are none, or when the stored text is
    // unreadable, which is logged) and the board size from lines 1 and 2 of the layout text. False when
    // those two lines are not numbers; the descriptor is then not usable.
    bool Initialize(const KeyValueStore& store, const Logger& log);

    bool IsLevelCompleted() const { return levelStats.isComplete; }
    float GetWidth() const { return widthBoard; }
    float GetHeight() const { return heightBoard; }

    // Records a win: the best stars and the best (smallest) time, where a stored time of 0 means none yet.
    // Saved at once; false when the store refused it.
    bool LevelComplete(int star, int bestTime, KeyValueStore& store);
    // The win alone, for a caller that stores the stats together with other things (StatsEntry).
    void RecordWin(int star, int bestTime);
    std::pair<std::string, std::string> StatsEntry() const;
    bool Save(KeyValueStore& store) const;
};

}  // namespace tritile
