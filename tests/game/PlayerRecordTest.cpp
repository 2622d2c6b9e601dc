// The saved player record: its stored form, loading for a new or returning player, and when it is written.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/DataInGame.h"

using namespace tritile;
using namespace tritile::test;
using namespace std::chrono;

namespace {

// Every member away from its constructed value, each distinct, so a member read into another shows.
DataInGame EveryFieldSet() {
    DataInGame r;
    r.gold = 1234;
    r.lastLevel = 17;
    r.currentLanguage = 2;
    r.currentTheme = 3;
    r.currentDailyBonus = 8;
    r.currentScoreChallenge = 41;
    r.bestScoreChallenge = 42;
    r.boosterUndo = 4;
    r.boosterHint = 5;
    r.boosterShuffle = 6;
    r.tutorial = false;
    r.themesOwned = {0, 3, 1};
    r.progressReward = 7;
    r.rewardIndex = -1;
    r.muteMusic = true;
    r.muteSound = true;
    r.dayLogin = 29;
    r.monthLogin = 2;
    r.yearLogin = 2024;
    r.startMonthCalendar = 2;  // less than 61 days before the scene's 2024-03-15: kept as saved
    r.startYearCalendar = 2024;
    r.limitMonthCalendar = 11;
    r.limitYearCalendar = 2023;
    r.tipsBoosterUndo = true;
    r.tipsBoosterHint = true;
    r.tipsBoosterShuffle = true;
    r.tipsDailyChallenge = true;
    r.rateUs = true;
    r.levelIndexDaily = {12, 0, 30, 7};
    r.SaveLevelIndexDaily();
    return r;
}

}  // namespace

TEST(DataInGame, StoredFormKeepsNamesOrderAndTypes) {
    // Players' saves hold exactly this; a renamed, moved or retyped member breaks every one of them.
    EXPECT_EQ(ToJsonText(DataInGame{}),
              R"({"gold":0,"lastLevel":0,"currentLanguage":0,"currentTheme":0,"currentDailyBonus":0,)"
              R"("currentScoreChallenge":0,"bestScoreChallenge":0,"boosterUndo":0,"boosterHint":0,)"
              R"("boosterShuffle":0,"tutorial":true,"themesOwned":[],"progressReward":0,"rewardIndex":0,)"
              R"("muteMusic":false,"muteSound":false,"dayLogin":0,"monthLogin":0,"yearLogin":0,)"
              R"("startMonthCalendar":0,"startYearCalendar":0,"limitMonthCalendar":0,"limitYearCalendar":0,)"
              R"("tipsBoosterUndo":false,"tipsBoosterHint":false,"tipsBoosterShuffle":false,)"
              R"("tipsDailyChallenge":false,"rateUs":false,"levelIndexDaily":[],"levelIndexDailyData":"",)"
              R"("highContrastTiles":false})");
    // A save from before the high-contrast switch reads it as off.
    const auto older = FromJsonText<DataInGame>(R"({"gold":5,"muteSound":true})");
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->highContrastTiles);
    EXPECT_EQ(older->gold, 5);
}

TEST(DataInGame, DailyListTextIsTheWrapperStoredEscaped) {
    DataInGame r;
    r.levelIndexDaily = {3, 17};
    r.SaveLevelIndexDaily();
    EXPECT_EQ(r.levelIndexDailyData, R"({"private_ad":[3,17]})");
    const std::string stored = ToJsonText(r);
    EXPECT_NE(stored.find(R"("levelIndexDailyData":"{\"private_ad\":[3,17]}")"), std::string::npos) << stored;

    r.levelIndexDaily.clear();
    r.SaveLevelIndexDaily();
    EXPECT_EQ(r.levelIndexDailyData, R"({"private_ad":[]})");
    r.levelIndexDaily = {9};
    EXPECT_TRUE(r.Load());
    EXPECT_TRUE(r.levelIndexDaily.empty());
}

TEST(DataInGame, LoadTrustsTheStringOverTheList) {
    struct Case {
        const char* what;
        std::string data;
        std::vector<int> after;
        bool readable;
    };
    const std::vector<Case> cases = {
        {"the string replaces the list", R"({"private_ad":[3,17]})", {3, 17}, true},
        {"an empty string leaves the list", "", {5}, true},
        {"an unreadable string leaves the list", "[3,17", {5}, false},
        {"a wrapper of the wrong items leaves the list", R"({"private_ad":["3"]})", {5}, false},
        // As strict as the record itself: no flag, fraction or number past an int passes for an index.
        {"a flag is not an index", R"({"private_ad":[true]})", {5}, false},
        {"a fraction is not an index", R"({"private_ad":[2.9]})", {5}, false},
        {"a huge number is not an index", R"({"private_ad":[1e30]})", {5}, false},
        {"past an int", R"({"private_ad":[2147483648]})", {5}, false},
        {"below an int", R"({"private_ad":[-2147483649]})", {5}, false},
        {"a null is not an index", R"({"private_ad":[null]})", {5}, false},
        {"the ends of an int are indices",
         R"({"private_ad":[2147483647,-2147483648]})",
         {2147483647, -2147483648},
         true},
    };
    for (const Case& c : cases) {
        DataInGame r;
        r.levelIndexDaily = {5};
        r.levelIndexDailyData = c.data;
        EXPECT_EQ(r.Load(), c.readable) << c.what;
        EXPECT_EQ(r.levelIndexDaily, c.after) << c.what;
    }
}

TEST(PlayerRecord, FirstStartWithAnEmptyStoreIsANewPlayer) {
    struct Case {
        year_month_day today, yesterday;
        year_month limit;  // the calendar's earliest month, two before today's
    };
    const std::vector<Case> cases = {
        {year{2024} / 3 / 15, year{2024} / 3 / 14, year{2024} / 1},
        {year{2024} / 3 / 1, year{2024} / 2 / 29, year{2024} / 1},    // a leap year's February
        {year{2025} / 1 / 1, year{2024} / 12 / 31, year{2024} / 11},  // January's limit in the year before
    };
    for (const Case& c : cases) {
        CountingStore store;
        GameScene game(store, c.today);
        // The new player's record is configured before the manager starts, as the layout does.
        GameObject* laidOut = game.scene.CreateObject("GameManager");
        laidOut->SetActive(false);
        GameManager& gm = *laidOut->AddComponent<GameManager>();
        gm.dataInGameDefault.gold = 300;
        gm.dataInGameDefault.themesOwned = {0, 2};
        laidOut->SetActive(true);

        DataInGame expected = gm.dataInGameDefault;
        expected.rewardIndex = -1;
        expected.dayLogin = static_cast<int>(static_cast<unsigned>(c.yesterday.day()));
        expected.monthLogin = static_cast<int>(static_cast<unsigned>(c.yesterday.month()));
        expected.yearLogin = static_cast<int>(c.yesterday.year());
        expected.startMonthCalendar = static_cast<int>(static_cast<unsigned>(c.today.month()));
        expected.startYearCalendar = static_cast<int>(c.today.year());
        expected.limitMonthCalendar = static_cast<int>(static_cast<unsigned>(c.limit.month()));
        expected.limitYearCalendar = static_cast<int>(c.limit.year());
        EXPECT_EQ(gm.GetDataInGame(), expected) << static_cast<sys_days>(c.today).time_since_epoch().count();
        EXPECT_TRUE(store.writes.empty()) << "loading writes nothing";
    }
}

TEST(PlayerRecord, SavedAndLoadedAgainReproducesEveryField) {
    CountingStore store;
    const DataInGame saved = EveryFieldSet();
    {
        GameScene first(store);
        first.Manager();  // start-up loads the record
        first.Manager().GetDataInGame() = saved;
        first.Manager().SaveData();
    }
    GameScene second(store);
    second.Manager();  // start-up loads the record
    EXPECT_EQ(second.Manager().GetDataInGame(), saved);
    for (const auto& [key, value] : store.values())
        EXPECT_NE(key.rfind(GameManager::kUnreadableKey, 0), 0u) << key;
}

TEST(PlayerRecord, StoredDailyStringWinsOverTheStoredList) {
    CountingStore store;
    DataInGame stored;
    stored.levelIndexDaily = {5};
    stored.levelIndexDailyData = R"({"private_ad":[3,17]})";
    store.Set("DataInGame", ToJsonText(stored));
    GameScene game(store);
    game.Manager();  // start-up loads the record
    EXPECT_EQ(game.Manager().GetDataInGame().levelIndexDaily, (std::vector<int>{3, 17}));
}

TEST(PlayerRecord, MembersMissingFromAnOlderRecordTakeTheirConstructedValues) {
    CountingStore store;
    store.Set("DataInGame",
              R"({"gold":7,"lastLevel":4,"tutorial":false,"themesOwned":[1],"someOldMember":3})");
    GameScene game(store);
    GameManager& gm = game.Manager();

    DataInGame expected;  // constructed, not the new player's record: this player has played
    expected.gold = 7;
    expected.lastLevel = 4;
    expected.tutorial = false;
    expected.themesOwned = {1};
    // A record from before the calendar starts its month range at this start (the scene's March 2024).
    expected.startMonthCalendar = 3;
    expected.startYearCalendar = 2024;
    expected.limitMonthCalendar = 1;
    expected.limitYearCalendar = 2024;
    EXPECT_EQ(gm.GetDataInGame(), expected);
    EXPECT_TRUE(game.lines.lines.empty());
}

// GameScene's clock stands at noon on 2024-03-15.
constexpr const char* kAsideAtNoon = "DataInGame.unreadable.20240315-120000";

TEST(PlayerRecord, UnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
    const std::vector<std::string> unreadable = {
        "{\"gold\":12",                // cut short
        "[1,2,3]",                     // not a record
        R"({"gold":"lots"})",          // a member of the wrong type
        R"({"gold":1,"tutorial":1})",  // a number for a flag
        R"({"gold":4294967296})",      // past an int
        R"({"themesOwned":[0,"1"]})",  // a list with a stray item
    };
    for (const std::string& text : unreadable) {
        CountingStore store;
        store.Set("DataInGame", text);
        GameScene game(store);
        GameManager& gm = game.Manager();

        EXPECT_EQ(gm.GetDataInGame().gold, gm.dataInGameDefault.gold) << text;
        EXPECT_EQ(gm.GetDataInGame().rewardIndex, -1) << text;
        EXPECT_EQ(store.Get(kAsideAtNoon), text);
        EXPECT_EQ(game.lines.lines.size(), 1u) << text;
        EXPECT_TRUE(game.lines.Contains(kAsideAtNoon)) << text;
        EXPECT_EQ(store.Get("DataInGame"), text) << "left in place until the next save";

        gm.SaveData();
        EXPECT_EQ(store.Get("DataInGame"), ToJsonText(gm.GetDataInGame()));
        EXPECT_EQ(store.Get(kAsideAtNoon), text);
    }
}

TEST(PlayerRecord, EveryUnreadableRecordIsKeptUnderItsOwnKey) {
    CountingStore store;
    const std::vector<std::pair<std::string, sys_seconds>> starts = {
        {"{\"gold\":1", sys_days{year{2024} / 3 / 15} + hours{9} + minutes{5} + seconds{7}},
        {"{\"gold\":2", sys_days{year{2024} / 3 / 15} + hours{9} + minutes{5} + seconds{7}},  // same second
        {"{\"gold\":3", sys_days{year{2024} / 3 / 15} + hours{9} + minutes{5} + seconds{7}},
        {"{\"gold\":4", sys_days{year{2025} / 12 / 1} + hours{23} + minutes{59} + seconds{59}},
    };
    for (const auto& [text, when] : starts) {
        store.Set("DataInGame", text);  // damaged again before each start
        GameScene game(store);
        game.clock.Set(local_seconds{when.time_since_epoch()});
        game.Manager();  // start-up loads the record
    }
    EXPECT_EQ(store.Get("DataInGame.unreadable.20240315-090507"), starts[0].first);
    EXPECT_EQ(store.Get("DataInGame.unreadable.20240315-090507-2"), starts[1].first);
    EXPECT_EQ(store.Get("DataInGame.unreadable.20240315-090507-3"), starts[2].first);
    EXPECT_EQ(store.Get("DataInGame.unreadable.20251201-235959"), starts[3].first);
}

TEST(PlayerRecord, PauseResumeAndQuitEachLogAndWriteTheRecord) {
    CountingStore store;
    GameScene game(store);
    GameManager& gm = game.Manager();
    gm.GetDataInGame().gold = 55;

    game.app.RaisePause(true);
    const std::string onPause = store.Get("DataInGame");
    game.app.RaisePause(false);
    EXPECT_EQ(store.writes["DataInGame"], 2);
    EXPECT_EQ(store.Get("DataInGame"), onPause);
    EXPECT_EQ(FromJsonText<DataInGame>(onPause)->gold, 55);

    gm.GetDataInGame().gold = 56;
    game.app.RaiseQuit();
    EXPECT_EQ(store.writes["DataInGame"], 3);
    EXPECT_EQ(FromJsonText<DataInGame>(store.Get("DataInGame"))->gold, 56);
    EXPECT_EQ(game.lines.Count("Save Data"), 3);
}

TEST(PlayerRecord, NothingIsWrittenBeforeTheRecordIsLoaded) {
    CountingStore store;
    store.Set("DataInGame", ToJsonText(EveryFieldSet()));
    const std::string saved = store.Get("DataInGame");
    GameScene game(store);
    // A manager laid out but not yet started (its object inactive) has loaded nothing to write.
    GameObject* waiting = game.scene.CreateObject("Waiting");
    waiting->SetActive(false);
    auto* gm = waiting->AddComponent<GameManager>();
    gm->SaveData();
    EXPECT_EQ(store.Get("DataInGame"), saved);
    EXPECT_EQ(store.writes["DataInGame"], 1);
    waiting->SetActive(true);  // start-up loads the record
    EXPECT_EQ(gm->GetDataInGame(), EveryFieldSet());
}

TEST(PlayerRecord, HandlersLeaveWithTheManager) {
    CountingStore store;
    GameScene game(store);
    game.Manager();  // start-up loads the record
    game.manager->gameObject()->Destroy();
    game.app.RaisePause(true);
    EXPECT_EQ(store.writes["DataInGame"], 0);
    EXPECT_EQ(game.app.OnPause().size(), 0);
    EXPECT_EQ(game.app.OnQuit().size(), 0);
}
