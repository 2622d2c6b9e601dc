#pragma once
// Checks of a player record read from the store, against what this run of the game has: a save edited by
// hand, damaged, or written by a run that was killed between two writes must still start a playable game.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/DataInGame.h"
#include "game/LevelData.h"

namespace tritile {

// How far the values may go. A limit this run does not know (no catalogue, no tables read) leaves that value
// free upwards rather than cut a player's choice down to what happens to be missing.
struct RecordLimits {
    std::optional<int> levels;  // campaign levels; lastLevel reaches this once all are won
    std::optional<int> languages;
    std::optional<int> themes;
};

// Brings every value that counts or indexes something into its range. Returns one "name stored -> kept"
// piece per value changed. With the themes known, the owned list keeps only themes that exist, each once, in
// order of purchase; the equipped theme must be one of them (else the first owned is equipped), and a list
// left empty owns and equips the first theme, the free one.
std::vector<std::string> BringIntoRange(DataInGame& record, const RecordLimits& limits);

// Raises lastLevel past the furthest won campaign level when the record is behind the stats (a run killed
// after the stats were written); returns the furthest won level's id when it did.
std::optional<int> CatchUpWithStats(DataInGame& record,
                                    const std::vector<std::shared_ptr<LevelData>>& levels);

}  // namespace tritile
