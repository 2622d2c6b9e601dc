// Save points: what the player earned reaches the store as it happens, a level's stats and the record in one
// transaction, and a store that refuses (a full disk) loses nothing and is tried again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTable.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Plays a level to a win without any tiles. SetupGame comes first because it makes the level
// current, and the values set after it belong to that level. The false passed to ResultGame means
// not lost; a loss passes true.
void Win(GameManager& gm, int level) {
    gm.SetupGame(level);
    gm.CaculatorTimeEarnStar(24);
    gm.timeLevel = 30;
    gm.ResultGame(false);
}

}  // namespace

// Two entries change but the transaction count rises by one, so a crash cannot leave the stats
// without the record or the other way round. Level index 0 is stored under Level_1.
TEST(SavePoint, AWinStoresTheStatsAndTheRecordInOneTransaction) {
    FlowTable table;
    GameManager& gm = table.Manager();
    const int before = table.store.transactions;
    Win(gm, 0);
    EXPECT_EQ(table.store.transactions, before + 1);
    EXPECT_EQ(StoredRecord(table.store).lastLevel, 1) << "a kill now must not lose the unlocked level";
    EXPECT_EQ(table.store.Get("Level_1"), ToJsonText(table.Normal()[0]->levelStats));

    // The count is taken again after the win so that only the loss is measured.
    const int afterWin = table.store.transactions;
    gm.SetupGame(1);
    gm.ResultGame(true);
    EXPECT_EQ(table.store.transactions, afterWin) << "a loss changes nothing the player would miss";
}

// Two languages are needed for index 1 to exist. No save is asked for here, so the stored value
// must come from UpdateLanguage itself.
TEST(SavePoint, AChangedLanguageIsStoredAtOnce) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) { AddTwoLanguages(t.game.texts); }));
    table.Manager().UpdateLanguage(1);
    EXPECT_EQ(StoredRecord(table.store).currentLanguage, 1);
}

TEST(SavePoint, AFullStoreKeepsWhatItHoldsTellsThePlayerAndIsTriedAgainAtTheNextSavePoint) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) {
        t.store.Set("DataInGame", R"({"gold":40,"lastLevel":1,"tutorial":false})");
        t.store.Set("Level_1", ToJsonText(LevelStats{3, 20, true}));
    }));
    GameManager& gm = table.Manager();
    int told = 0;
    gm.SaveFailed.Subscribe([&] { ++told; });
    // A copy of the whole content, so the comparison after the failed save covers every key.
    const auto held = table.store.values();

    table.store.full = true;
    Win(gm, 1);
    // The win saves stats and record together, so their failure is told once, not once per entry.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(table.store.values(), held) << "nothing of the old save is lost";
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 2) << "play goes on with what was won";
    // The failed save opens no popup of its own and does not keep the result from showing.
    EXPECT_EQ(table.popups->PopupOpen, (std::vector<std::string>{"result"}));
    gm.SetupGame(2);
    EXPECT_EQ(gm.currentLevelData, table.Normal()[2]);
    // Every failed attempt returns false and tells the player again, so the count goes to 2.
    EXPECT_FALSE(gm.SaveData());
    EXPECT_EQ(told, 2);

    table.store.full = false;
    // A new change on top of the unsaved win: one successful save must store the gold, the
    // unlocked level and the stats still waiting from the win.
    gm.GetDataInGame().gold = 41;
    EXPECT_TRUE(gm.SaveData());
    EXPECT_EQ(StoredRecord(table.store).lastLevel, 2);
    EXPECT_EQ(StoredRecord(table.store).gold, 41);
    EXPECT_EQ(table.store.Get("Level_2"), ToJsonText(table.Normal()[1]->levelStats)) << "the win's stats too";
    EXPECT_EQ(told, 2);
}

// The record lacks its closing brace, and the full store leaves no room to set it aside at load.
// It therefore has to stay under its own key until a save succeeds, and that save copies it to the
// dated key before writing the new record.
TEST(SavePoint, AnUnreadableRecordFoundWhileTheStoreIsFullIsKeptBeforeItIsReplaced) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) {
        t.store.Set("DataInGame", "{\"gold\":12");
        t.store.full = true;
    }));
    GameManager& gm = table.Manager();
    EXPECT_EQ(table.store.Get("DataInGame"), "{\"gold\":12");
    table.store.full = false;
    ASSERT_TRUE(gm.SaveData());
    EXPECT_EQ(table.store.Get("DataInGame.unreadable.20240315-120000"), "{\"gold\":12");
    EXPECT_EQ(StoredRecord(table.store), gm.GetDataInGame());
}
