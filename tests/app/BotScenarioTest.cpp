#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WholeGame.h"
#include "game/GameManager.h"

using namespace tritile;
using test::WholeGame;

TEST(BotScenario, TheBotWinsTheFirstLevelByTapsAndItsStatsAreStored) {
    WholeGame game(1);
    game.PlayFor(120);
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].rfind("level 1: won, 3 stars, ", 0), 0u) << game.lines[0];
    const std::string stats = game.store.Get("Level_1");
    EXPECT_EQ(stats.rfind("{\"star\":3,\"bestTime\":", 0), 0u) << stats;
    EXPECT_NE(stats.find(",\"isComplete\":true}"), std::string::npos) << stats;
    EXPECT_EQ(GameManager::Instance(game.scene)->GetDataInGame().lastLevel, 1);
}

TEST(BotScenario, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        WholeGame game(3);
        game.PlayFor(600);
        run = game.lines;
    }
    EXPECT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0], runs[1]);
}
