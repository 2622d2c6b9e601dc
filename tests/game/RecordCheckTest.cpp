// A stored record out of range, or behind the level stats, is mended when a run starts.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "FlowTable.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Builds options whose hook fills the store with the record text exactly as given, so a test can
// plant values that the game's own writer might never produce. The numbers in won are text
// numbers: 3 writes Level_3, which belongs to the level with id 2.
FlowOptions WithSave(std::string record, std::vector<int> won = {}) {
    // Both parameters are captured by copy because the hook outlives this call and runs when a
    // FlowTable is made from the options.
    return FlowOptions().Configure([record, won](FlowTable& t) {
        t.store.Set("DataInGame", record);
        // Each won level gets the same plain win, 2 stars in 30 seconds, since the record check
        // tests look only at which levels are complete.
        for (int number : won)
            t.store.Set("Level_" + std::to_string(number), ToJsonText(LevelStats{2, 30, true}));
        // With two languages the valid indices are 0 and 1, which is why a stored 7 ends as 1.
        AddTwoLanguages(t.game.texts);
    });
}

}  // namespace

// Each case spoils a single member, so exactly one log line is due and it must name that member.
// The value is read both from memory and from the store, because a mend held only in memory would
// be repeated at every start.
TEST(RecordCheck, StoredValuesAreBroughtIntoTheirRangeWithOneLine) {
    struct Case {
        const char* member;
        std::string stored;
        // Picks the member under test out of a record, so the same checks serve the loaded record
        // and the stored one.
        std::function<int(const DataInGame&)> read;
        int kept;
    };
    // The table's catalogue has 5 campaign levels and 2 languages.
    const std::vector<Case> cases = {
        {"lastLevel", R"({"lastLevel":-5})", [](const DataInGame& r) { return r.lastLevel; }, 0},
        {"lastLevel", R"({"lastLevel":2147483647})", [](const DataInGame& r) { return r.lastLevel; }, 5},
        {"currentLanguage", R"({"currentLanguage":7})", [](const DataInGame& r) { return r.currentLanguage; },
         1},
        {"currentLanguage", R"({"currentLanguage":-1})",
         [](const DataInGame& r) { return r.currentLanguage; }, 0},
        {"currentTheme", R"({"currentTheme":-2})", [](const DataInGame& r) { return r.currentTheme; }, 0},
        {"currentDailyBonus", R"({"currentDailyBonus":9})",
         [](const DataInGame& r) { return r.currentDailyBonus; }, 8},
        {"currentDailyBonus", R"({"currentDailyBonus":-1})",
         [](const DataInGame& r) { return r.currentDailyBonus; }, 0},
        {"gold", R"({"gold":-3})", [](const DataInGame& r) { return r.gold; }, 0},
        {"boosterUndo", R"({"boosterUndo":-1})", [](const DataInGame& r) { return r.boosterUndo; }, 0},
        {"boosterHint", R"({"boosterHint":-2147483648})", [](const DataInGame& r) { return r.boosterHint; },
         0},
        {"boosterShuffle", R"({"boosterShuffle":-9})", [](const DataInGame& r) { return r.boosterShuffle; },
         0},
    };
    // Every case builds its own table, so neither a mended record nor a log line carries over to
    // the next one.
    for (const Case& c : cases) {
        FlowTable table(WithSave(c.stored));
        EXPECT_EQ(c.read(table.Manager().GetDataInGame()), c.kept) << c.stored;
        EXPECT_EQ(c.read(StoredRecord(table.store)), c.kept) << "the mended record is stored: " << c.stored;
        EXPECT_EQ(table.game.lines.lines.size(), 1u) << c.stored;
        EXPECT_TRUE(table.game.lines.Contains(c.member)) << c.stored;
    }
    // The upper ends are themselves valid: lastLevel may equal the 5 levels, the language may be 1
    // and the bonus 8. An off-by-one in a limit would log a line here.
    FlowTable inRange(WithSave(R"({"lastLevel":5,"currentLanguage":1,"currentDailyBonus":8,"gold":0})"));
    EXPECT_TRUE(inRange.game.lines.lines.empty());
}

// The stored -5 becomes 0 before play starts, so the index finds the first level and the "no
// level" message is not logged.
TEST(RecordCheck, ALastLevelBelowZeroStillPlaysTheFirstLevel) {
    FlowTable table(WithSave(R"({"lastLevel":-5})"));
    table.Manager().PlayGameLastLevel();
    EXPECT_EQ(table.Manager().currentLevelData, table.Normal()[0]);
    EXPECT_FALSE(table.game.lines.Contains("no level"));
}

// Adding one to the stored 2147483647 would overflow an int, so the value has to be cut to 5
// before any win. With all 5 levels passed, the last one, index 4, is played again, and winning it
// leaves lastLevel at 5.
TEST(RecordCheck, AWinFromTheLargestLastLevelStaysInRange) {
    FlowTable table(WithSave(R"({"lastLevel":2147483647})"));
    GameManager& gm = table.Manager();
    gm.PlayGameLastLevel();
    EXPECT_EQ(gm.currentLevelData, table.Normal()[4]);
    gm.CaculatorTimeEarnStar(24);
    gm.ResultGame(false);
    EXPECT_EQ(gm.GetDataInGame().lastLevel, 5);
    EXPECT_EQ(StoredRecord(table.store).lastLevel, 5);
}

// The expected lastLevel is the larger of the stored value and the highest won text number. With 1
// stored and Level_1 to Level_3 won it becomes 3, while 4 stored with only Level_1 won stays 4, so
// progress is never taken back.
TEST(RecordCheck, ARecordBehindItsStatsCatchesUpAndIsStored) {
    struct Case {
        const char* what;
        int lastLevel;
        std::vector<int> won;  // text numbers: Level_3 is the level with id 2
        int after;
        bool mended;
    };
    // In the gap case only Level_2 is won, yet lastLevel goes from 0 to 2: the furthest win
    // counts, not the length of an unbroken row from the first level.
    const std::vector<Case> cases = {
        {"killed after the third win", 1, {1, 2, 3}, 3, true},
        {"at the furthest won level", 2, {1, 2, 3}, 3, true},
        {"a gap in the wins", 0, {2}, 2, true},
        {"every level won", 3, {1, 2, 3, 4, 5}, 5, true},
        {"level with the stats", 3, {1, 2, 3}, 3, false},
        {"ahead of the stats", 4, {1}, 4, false},
        {"nothing won", 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        FlowTable table(WithSave(R"({"lastLevel":)" + std::to_string(c.lastLevel) + "}", c.won));
        EXPECT_EQ(table.Manager().GetDataInGame().lastLevel, c.after) << c.what;
        // Stored at once, so the next start finds nothing to mend.
        EXPECT_EQ(StoredRecord(table.store).lastLevel, c.mended ? c.after : c.lastLevel) << c.what;
        // A record that needs no mending must stay silent, or every normal start would add a line
        // to the log.
        EXPECT_EQ(table.game.lines.lines.size(), c.mended ? 1u : 0u) << c.what;
        EXPECT_EQ(table.game.lines.Count("behind its level stats"), c.mended ? 1 : 0) << c.what;
    }
}

// The label is created in the hook with a text of "0", so reading "250" afterwards proves that
// loading the record refreshes the label without any later change of gold.
TEST(RecordCheck, TheGoldLabelShowsTheLoadedBalance) {
    FlowTable table(FlowOptions().Configure([](FlowTable& t) {
        t.store.Set("DataInGame", R"({"gold":250})");
        t.Manager().goldText = t.scene().CreateUIObject("Gold")->AddComponent<Text>();
        t.Manager().goldText->text = "0";  // as laid out, before the record is read
    }));
    EXPECT_EQ(table.Manager().goldText->text, "250");
}

// Owned themes keep their stored order and the first of any duplicates, and an empty list gets
// theme 0. The equipped theme is checked after that. With three themes, a stored 9 is first cut to
// 2, and as 2 is not in [0, 1] it then falls back to the first owned theme, 0.
TEST(RecordCheck, TheOwnedThemesKeepOnlyThemesThatExistOnceAndTheEquippedOneIsOwned) {
    struct Case {
        const char* stored;
        std::vector<int> owned;
        int current;
        const char* named;  // in the one log line; null: no line
    };
    // Three themes configured.
    const std::vector<Case> cases = {
        {R"({"themesOwned":[0,2,2,0],"currentTheme":2})", {0, 2}, 2, "themesOwned [0, 2, 2, 0] -> [0, 2]"},
        {R"({"themesOwned":[0,7,-1],"currentTheme":0})", {0}, 0, "themesOwned"},
        {R"({"themesOwned":[],"currentTheme":0})", {0}, 0, "themesOwned [] -> [0]"},
        {R"({"themesOwned":[0,1],"currentTheme":9})", {0, 1}, 0, "currentTheme 2 (not owned) -> 0"},
        {R"({"themesOwned":[2,1],"currentTheme":0})", {2, 1}, 2, "currentTheme 0 (not owned) -> 2"},
        {R"({"themesOwned":[0,2],"currentTheme":2})", {0, 2}, 2, nullptr},
    };
    for (const Case& c : cases) {
        FlowOptions options = WithSave(c.stored);
        // The hook from WithSave is copied into the new one and called first, so the store is
        // still filled when the themes are added.
        options.Configure([saved = options.configure](FlowTable& t) {
            saved(t);
            // Three entries make 0 to 2 the valid theme ids; their contents do not matter to the
            // check.
            t.Manager().themeDatas.resize(3);
        });
        FlowTable table(options);
        EXPECT_EQ(table.Manager().GetDataInGame().themesOwned, c.owned) << c.stored;
        EXPECT_EQ(table.Manager().GetDataInGame().currentTheme, c.current) << c.stored;
        EXPECT_EQ(StoredRecord(table.store).themesOwned, c.owned)
            << "the mended record is stored: " << c.stored;
        // Mending both the list and the equipped theme must still give a single line, and the last
        // case, already in order, gives none.
        EXPECT_EQ(table.game.lines.lines.size(), c.named ? 1u : 0u) << c.stored;
        if (c.named) {
            EXPECT_TRUE(table.game.lines.Contains(c.named)) << c.stored;
        }
    }
}
