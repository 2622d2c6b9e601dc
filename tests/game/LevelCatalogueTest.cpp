// The level catalogue: descriptors in id order, their stats and board size, texts left out, and wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "LayoutText.h"
#include "board/Printable.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Keeps the list's own order, so a comparison checks the order of the levels as well as which ones
// are there.
std::vector<int> Ids(const DataGameContainer::Levels& levels) {
    std::vector<int> ids;
    for (const auto& level : levels) ids.push_back(level->id);
    return ids;
}

// Gives the text names, which run one ahead of the ids: the text named 10 has id 9.
std::vector<std::string> Names(const DataGameContainer::Levels& levels) {
    std::vector<std::string> names;
    for (const auto& level : levels) names.push_back(level->data.name);
    return names;
}

}  // namespace

// Sorting the names as strings would put 10 between 1 and 2. The ids must follow the numeric value
// instead, so that the position in the list equals the id, in the campaign and the daily list
// alike.
TEST(LevelCatalogue, ListsAreInIdOrderWhateverTheLoadersOrder) {
    CountingStore store;
    GameScene game(store);
    game.AddLevels(10, 3);  // the loader returns 1, 10, 2, 3 ... 9
    DataGameContainer& catalogue = game.Container();
    catalogue.Initialized();

    EXPECT_EQ(Ids(catalogue.GetLevelsNormalData()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The name stays the bare number of the text, while levelName carries the prefix "Level_".
    EXPECT_EQ(catalogue.GetLevelsNormalData().back()->data.name, "10");
    EXPECT_EQ(catalogue.GetLevelsNormalData().back()->levelName, "Level_10");
    EXPECT_EQ(Ids(catalogue.GetLevelsDailyData()), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(catalogue.GetLevelsDailyData()[2]->GetWidth(), 7);
    EXPECT_TRUE(game.lines.lines.empty());

    catalogue.Initialized();  // loading again replaces, never appends
    EXPECT_EQ(catalogue.GetLevelsNormalData().size(), 10u);
}

// The stats are put in the store before the catalogue loads, because a descriptor picks them up
// during Initialized. Three campaign texts cover a full record, a partial one and none at all.
TEST(LevelCatalogue, DescriptorReadsItsBoardSizeAndItsStats) {
    CountingStore store;
    store.Set("Level_1", R"({"star":3,"bestTime":41,"isComplete":true})");
    store.Set("Level_2", R"({"star":1})");  // an older record without the later members
    GameScene game(store);
    game.texts.Add("DataFile/Normal/1", ThreeTileLevel("8", "9.5"));
    game.texts.Add("DataFile/Normal/2", ThreeTileLevel("6.25", "12"));
    game.texts.Add("DataFile/Normal/3", ThreeTileLevel());
    game.texts.Add("DataFile/Daily/1", ThreeTileLevel());
    game.Container().Initialized();
    const auto& levels = game.Container().GetLevelsNormalData();
    ASSERT_EQ(levels.size(), 3u);

    // The level with id 0 is the text named 1 and keeps its stats under "Level_1".
    EXPECT_EQ(levels[0]->id, 0);
    EXPECT_EQ(LevelData::StatsKey(levels[0]->data.name), "Level_1");
    EXPECT_EQ(levels[0]->levelStats, (LevelStats{3, 41, true}));
    EXPECT_TRUE(levels[0]->IsLevelCompleted());
    EXPECT_FLOAT_EQ(levels[0]->GetWidth(), 8);
    EXPECT_FLOAT_EQ(levels[0]->GetHeight(), 9.5f);
    // Only the star was stored, so the time stays 0 and the level counts as not completed, even
    // though it has a star.
    EXPECT_EQ(levels[1]->levelStats, (LevelStats{1, 0, false}));
    EXPECT_FLOAT_EQ(levels[1]->GetWidth(), 6.25f);
    EXPECT_EQ(levels[2]->levelStats, LevelStats{}) << "no stats stored: never played";
    EXPECT_FALSE(levels[2]->IsLevelCompleted());
    EXPECT_EQ(levels[2]->data.text, ThreeTileLevel()) << "the layout stays loaded";
    // A daily text reads the stats of the campaign text with its number.
    EXPECT_EQ(game.Container().GetLevelsDailyData()[0]->levelStats, (LevelStats{3, 41, true}));
    // The map is keyed by record name, and the two keys are the ones this test set itself. A
    // default record stored for the unplayed third level would make it three.
    EXPECT_TRUE(store.writes.size() == 2u) << "loading writes nothing";
}

// A star given as a string makes the whole record unreadable. The level must still be listed, with
// default stats, and the one logged line names the key, so a damaged record costs the player the
// stats but not the level.
TEST(LevelCatalogue, UnreadableStatsGiveFreshOnesAndALine) {
    CountingStore store;
    store.Set("Level_1", R"({"star":"three"})");
    GameScene game(store);
    game.AddLevels(1);
    game.Container().Initialized();
    ASSERT_EQ(game.Container().GetLevelsNormalData().size(), 1u);
    EXPECT_EQ(game.Container().GetLevelsNormalData()[0]->levelStats, LevelStats{});
    EXPECT_EQ(game.lines.Count("Level_1"), 1);
}

TEST(LevelCatalogue, BadTextIsLoggedAndLeftOut) {
    std::string shortLayer = ThreeTileLevel();
    // Cutting from the end leaves the name and size lines whole, so the layer is the part found
    // too short.
    shortLayer.erase(shortLayer.size() - 10);
    struct Case {
        const char* what;
        std::string name, text;
        std::string fault;  // a fragment of the line
    };
    // Each row spoils one thing, and its fragment ties the logged line to that cause rather than
    // to another check. The large width is 1 followed by 39 zeros, or 1e39: a double holds it, but
    // a float ends near 3.4e38. In the control byte rows the fragment is the escaped spelling,
    // with a real backslash in the line.
    const std::vector<Case> cases = {
        {"width not a number", "4", ThreeTileLevel("wide"), "board width \"wide\""},
        {"height missing", "4", "Level\n8\n", "non-empty lines"},
        {"a layer cut short", "4", shortLayer, "a layer line needs"},
        {"a blank line moves the size lines", "4", "Level\n\n8\n9\n3\n" + ThreeTileLayer(), "blank line"},
        {"a width too large for the board's float", "4", ThreeTileLevel("1" + std::string(39, '0')),
         "too large"},
        {"control bytes in the text", "4", ThreeTileLevel("8\x1b[2J\x07"), "\"8\\x1b[2J\\x07\""},
        {"control bytes in the name", "4\x1b[2J", ThreeTileLevel(), "4\\x1b[2J"},
        {"a name that is no number", "four", ThreeTileLevel(), "not a level number"},
        {"a name with a leading zero", "04", ThreeTileLevel(), "not a level number"},
        {"an empty text", "4", "", "non-empty lines"},
    };
    for (const Case& c : cases) {
        CountingStore store;
        GameScene game(store);
        game.AddLevels(3);
        // Most rows use 4, the next number after the three good levels, so the text is refused for
        // its own fault and not for a gap before it.
        game.texts.Add("DataFile/Normal/" + c.name, c.text);
        game.Container().Initialized();

        EXPECT_EQ(Names(game.Container().GetLevelsNormalData()), (std::vector<std::string>{"1", "2", "3"}))
            << c.what;
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(game.lines.lines.size(), 1u) << c.what;
        const std::string& line = game.lines.lines[0].text;
        EXPECT_NE(line.find("DataFile/Normal/" + Printable(c.name)), std::string::npos) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << c.what << ": " << line;
        // Printable ASCII runs from 0x20 to 0x7e. Bytes of 0x80 and above fail too: they are
        // negative where char is signed and too large where it is not.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; }))
            << c.what << ": " << line;
    }
}

// A list position doubles as the level id, so nothing may close up over a gap. With 3 unreadable,
// only 1 and 2 stay, as ids 0 and 1. The four lines are one for the bad text 3 and one each for 4,
// 5 and 7, which are well formed but come after it.
TEST(LevelCatalogue, TextsAfterAGapAreLeftOutSoPositionsStayIds) {
    CountingStore store;
    GameScene game(store);
    game.AddLevels(5);
    game.texts.Add("DataFile/Normal/3", ThreeTileLevel("x"));  // 3 unreadable: 4 and 5 would sit at 2 and 3
    game.texts.Add("DataFile/Normal/7", ThreeTileLevel());     // and 6 is missing altogether
    game.Container().Initialized();

    EXPECT_EQ(Ids(game.Container().GetLevelsNormalData()), (std::vector<int>{0, 1}));
    EXPECT_EQ(game.lines.lines.size(), 4u);
    // The slash and the trailing space pin the number to the end of a text's path; a bare 3 would
    // also match the lines that name level 3 as the missing one.
    for (const char* name : {"/3 ", "/4 ", "/5 ", "/7 "}) EXPECT_EQ(game.lines.Count(name), 1) << name;
    // Level 7 is counted here as well: its line names the first gap, 3, and not the nearer one at
    // 6.
    EXPECT_EQ(game.lines.Count("level 3 before it is missing"), 3);
}

TEST(LevelCatalogue, MissingFoldersAndServicesGiveEmptyLists) {
    CountingStore store;
    GameScene game(store);
    game.Container().Initialized();
    EXPECT_TRUE(game.Container().GetLevelsNormalData().empty());
    EXPECT_TRUE(game.Container().GetLevelsDailyData().empty());
    EXPECT_TRUE(game.lines.lines.empty()) << "an empty folder is not a fault";

    // Takes the loader away from a scene that had one. Loading again must then log the lack,
    // unlike the empty folders above, and still leave a usable empty list.
    game.scene.Provide<TextLoader>(nullptr);
    game.Container().Initialized();
    EXPECT_TRUE(game.Container().GetLevelsNormalData().empty());
    EXPECT_EQ(game.lines.Count("loader"), 2);
}

// Stars and time are kept separately, so the record may match no single win. After 2 stars in 50
// s, a win with 1 star in 40 s keeps the 2 and takes the 40; then 3 stars in 45 s raises the stars
// and leaves the 40.
TEST(LevelCatalogue, WinKeepsTheBestStarsAndTheBestTime) {
    struct Win {
        int star, time;
        LevelStats after;
    };
    const std::vector<Win> wins = {
        {2, 50, {2, 50, true}},
        {1, 40, {2, 40, true}},
        {3, 45, {3, 40, true}},
        {0, 60, {3, 40, true}},
    };
    CountingStore store;
    GameScene game(store);
    game.AddLevels(2);
    game.Container().Initialized();
    LevelData& level = *game.Container().GetLevelsNormalData()[1];
    for (std::size_t i = 0; i < wins.size(); ++i) {
        level.LevelComplete(wins[i].star, wins[i].time, store);
        EXPECT_EQ(level.levelStats, wins[i].after) << "win " << i;
        // Each win writes once, even the last one, which improves nothing.
        EXPECT_EQ(store.writes["Level_2"], static_cast<int>(i + 1));
        EXPECT_EQ(FromJsonText<LevelStats>(store.Get("Level_2")), wins[i].after);
    }
    EXPECT_EQ(store.Get("Level_2"), R"({"star":3,"bestTime":40,"isComplete":true})");
    EXPECT_FALSE(store.Has("Level_1"));
}

// A stored time of 0 counts as no time yet, so the smaller value does not win here: 99 replaces 0,
// where otherwise the lower time is kept.
TEST(LevelCatalogue, ZeroSecondWinIsReplacedByTheNextWin) {
    CountingStore store;
    LevelData level;
    level.data.name = "1";
    level.LevelComplete(1, 0, store);
    EXPECT_EQ(level.levelStats, (LevelStats{1, 0, true}));
    level.LevelComplete(1, 99, store);
    EXPECT_EQ(level.levelStats, (LevelStats{1, 99, true}));
    EXPECT_EQ(store.writes["Level_1"], 2);
}

TEST(LevelCatalogue, WinThroughTheCurrentLevelShowsInTheCatalogue) {
    CountingStore store;
    GameScene game(store);
    game.AddLevels(3);
    game.Container().Initialized();
    GameManager& gm = game.Manager();
    // The manager's current level and the catalogue's entry are the same descriptor, so the win
    // shows in the list without loading again.
    gm.currentLevelData = game.Container().GetLevelsNormalData()[2];
    gm.GetCurrentLevelData().LevelComplete(3, 20, store);
    EXPECT_TRUE(game.Container().GetLevelsNormalData()[2]->IsLevelCompleted());

    GameScene next(store);  // and in the next run
    next.texts.Add("DataFile/Normal/3", ThreeTileLevel());
    next.AddLevels(3);
    next.Container().Initialized();
    EXPECT_EQ(next.Container().GetLevelsNormalData()[2]->levelStats, (LevelStats{3, 20, true}));
}
