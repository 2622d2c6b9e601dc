#pragma once
// The level catalogue: every campaign and daily layout text, loaded once at start-up into descriptors sorted
// by id. A level's position in its list is its id (list[k]->id == k), which the flow, the calendar and the
// level select all rely on; a text that cannot be loaded is logged and left out, and so is every text after
// a gap it leaves, so that rule always holds.
#include <memory>
#include <string>
#include <vector>

#include "common/GameMode.h"
#include "game/LevelData.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class DataGameContainer : public SingletonComponent<DataGameContainer> {
  public:
    using Levels = std::vector<std::shared_ptr<LevelData>>;

    Levels levelsNormalData;
    Levels levelsDailyData;
    std::string pathLevelNormal = "DataFile/Normal";
    std::string pathLevelDaily = "DataFile/Daily";

    // Fills both lists from the scene's packaged texts, with the stats in the scene's store. Called once by
    // GameManager at start-up, before the player record is loaded.
    void Initialized();
    // Fills `levels` from the texts under `path`. The mode is not used: daily texts read the stats of the
    // campaign text with the same number, which only the campaign ever writes.
    void CreateLevel(Levels& levels, const std::string& path, GameMode gameMode);

    // Read in place by the other parts, never changed.
    const Levels& GetLevelsNormalData() const { return levelsNormalData; }
    const Levels& GetLevelsDailyData() const { return levelsDailyData; }
};

}  // namespace tritile
