// The save as a player meets it in the shipped game: the balance shown after a start, and a full disk.
#include <gtest/gtest.h>

#include <string>

#include "WholeGame.h"
#include "game/GameManager.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Text.h"
#include "ui/Toast.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Plays until `results` levels have ended, at most `seconds` of game time.
void PlayUntil(WholeGame& game, std::size_t results, float seconds) {
    for (float played = 0; played < seconds && game.lines.size() < results; played += 0.5f)
        game.PlayFor(0.5f);
}

}  // namespace

TEST(SaveScenario, TheGoldLabelShowsTheSavedBalance) {
    WholeGame game(0, {}, false, {{"DataInGame", R"({"gold":250,"tutorial":false})"}});
    game.PlayFor(0.1f);
    EXPECT_EQ(GameManager::Instance(game.scene)->goldText->text, "250");
}

TEST(SaveScenario, OnAFullDiskThePlayerIsToldPlayGoesOnAndTheWinsAreSavedOnceThereIsRoom) {
    WholeGame game(2);
    game.store.full = true;
    PlayUntil(game, 1, 180);
    ASSERT_EQ(game.lines.size(), 1u);
    const Toast* notice = game.scene.FindComponent<Toast>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->label->text, LanguageData().saveFailedNotice);
    EXPECT_FALSE(game.store.Has("Level_1"));

    PlayUntil(game, 2, 180);
    ASSERT_EQ(game.lines.size(), 2u) << "the second level is played as if nothing had happened";
    game.store.full = false;
    game.app.RaisePause(true);  // the next save point
    EXPECT_TRUE(game.store.Has("Level_1"));
    EXPECT_TRUE(game.store.Has("Level_2"));
    const auto record = FromJsonText<DataInGame>(game.store.Get("DataInGame"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lastLevel, 2);
}
