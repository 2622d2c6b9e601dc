// The level select on the shipped layout: reached from the menu's Levels button, its tiles as the save has
// them, paged by its buttons and by real drags, and a won level played again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "LevelSelectSteps.h"
#include "WholeGame.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Text.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/LevelItem.h"
#include "ui/screens/LevelPage.h"
#include "ui/screens/LevelScreen.h"
#include "ui/screens/ScrollSnapRect.h"

namespace tritile::test {
namespace {

// A player past the guide who has won `won` levels, the first with `firstStars` stars.
KeyValueStore::Entries Progress(int won, int firstStars = 3) {
    // lastLevel counts from 0 while the Level_ keys count from 1, so the same number names the
    // next level: Progress(9) writes Level_1 to Level_9 and lastLevel 9, the id of level 10.
    // Progress(0) writes no level entry, just the player record with the guide switched off.
    KeyValueStore::Entries saved{
        {"DataInGame", R"({"lastLevel":)" + std::to_string(won) + R"(,"tutorial":false})"}};
    // firstStars reaches level 1 alone and the later wins get three stars, so Progress(1, 2) gives
    // one won level with two stars.
    for (int i = 1; i <= won; ++i)
        saved.push_back({"Level_" + std::to_string(i), R"({"star":)" +
                                                           std::to_string(i == 1 ? firstStars : 3) +
                                                           R"(,"bestTime":20,"isComplete":true})"});
    return saved;
}

// The order of the bases matters: OwnedWholeGame is built first, so `owned` is alive when
// LevelSelectSteps binds to it and looks up the screens, the level screen and the pager through
// its default member initialisers.
struct LevelSelect : OwnedWholeGame, LevelSelectSteps {
    explicit LevelSelect(const KeyValueStore::Entries& saved, int toPlay = 0)
        : OwnedWholeGame(toPlay, std::nullopt, false, saved), LevelSelectSteps{owned} {
        // The menu has to be in and the daily bonus closed before a test calls Open, which taps
        // the menu's Levels button and asserts that the tap landed.
        whole.Wait(1.5f);         // the menu comes in
        whole.CloseDailyBonus();  // offered on a day's first start
    }
};

TEST(LevelSelectScenario, ATileIsWonWithItsStarsCurrentOrLockedAndOnlyWonOrCurrentOnesPlay) {
    LevelSelect select(Progress(1, 2));
    select.Open();
    LevelItem* won = select.Tile(1);
    LevelItem* current = select.Tile(2);
    LevelItem* locked = select.Tile(3);
    // Tile returns null when no active page object shows the level, and each pointer is
    // dereferenced below, so the test has to stop here.
    ASSERT_TRUE(won && current && locked);
    struct Case {
        LevelItem* item;
        const char* label;
        bool current, locked;
        int stars;
    };
    // With one level won, level 1 keeps its two saved stars, level 2 is current with none, and
    // level 3 is locked. The current tile still shows its star container, with no star lit in it;
    // the locked one hides the container.
    for (const Case& c : {Case{won, "Level\n1", false, false, 2}, Case{current, "Level\n2", true, false, 0},
                          Case{locked, "Level\n3", false, true, 0}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.item->levelText->text, c.label);
        EXPECT_EQ(c.item->currentObj->activeSelf(), c.current);
        EXPECT_EQ(c.item->lockedObj->activeSelf(), c.locked);
        EXPECT_EQ(c.item->lockedIcon->activeSelf(), c.locked);
        EXPECT_EQ(c.item->starContainer->activeSelf(), !c.locked);
        // activeSelf reads a star's own flag whatever its parents do, so the locked tile must have
        // its stars switched off themselves, not merely hidden along with their container.
        int shown = 0;
        for (const auto& star : c.item->starsImage) shown += star->activeSelf();
        EXPECT_EQ(shown, c.stars);
    }

    // Another language relabels the tiles on display at once.
    GameManager& game = *GameManager::Instance(select.whole.scene);
    // An index into languageDataList, hence the size check before it is used.
    const int russian = 4;
    ASSERT_GT(static_cast<int>(game.languageDataList.size()), russian);
    game.UpdateLanguage(russian);
    EXPECT_EQ(won->levelText->text, game.languageDataList[russian].languageData.level + "\n1");
    // Guards the check above: if this language's word for level were the English one, the label
    // would match even without being refreshed.
    EXPECT_NE(won->levelText->text, "Level\n1");
    game.UpdateLanguage(0);

    // The lock is tried both ways: a tap through the input, then the click handler called
    // directly, which has to refuse by itself even if the tap never reached it.
    select.TapTile(3);
    locked->OnEventClicked();  // as a button bound to it would
    select.whole.Wait(0.5f);
    EXPECT_EQ(select.screens.CurrentScreenId(), "levels") << "a locked level does nothing";
    select.TapTile(1);
    select.whole.Wait(0.5f);
    EXPECT_EQ(select.screens.CurrentScreenId(), "game");
    EXPECT_EQ(game.GetCurrentLevelData().id, 0) << "a won level is played again";
    EXPECT_EQ(game.gameMode, GameMode::NORMAL);
}

// lastLevel is the id of the level to play next; the select opens on the page that holds it.
TEST(LevelSelectScenario, ItOpensOnThePageOfTheLevelToPlayNext) {
    struct Case {
        int lastLevel, page;
    };
    // The page is lastLevel / 9 rounded down, and the cases sit on its edges: id 8 is level 9, the
    // last tile of page 0, id 9 is level 10, the first of page 1, and 27 / 9 opens page 3.
    for (const Case c : {Case{0, 0}, Case{8, 0}, Case{9, 1}, Case{10, 1}, Case{27, 3}}) {
        SCOPED_TRACE("lastLevel " + std::to_string(c.lastLevel));
        LevelSelect select(Progress(c.lastLevel));
        select.Open();
        EXPECT_EQ(select.pager.GetCurrentPage(), c.page);
        // Tile takes numbers from 1 and compares them with id + 1, so the level with id lastLevel
        // is asked for as lastLevel + 1.
        LevelItem* next = select.Tile(c.lastLevel + 1);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->currentObj->activeSelf());
    }
}

// On screens wider than a phone (a tablet, a landscape window, where the pages' room is fitted to the screen
// after they were laid out) the page turned to stands in the middle of the view and nothing of its neighbours
// shows.
TEST(LevelSelectScenario, OnAWideScreenATurnedPageStandsAloneInTheMiddle) {
    for (const Vec2 size : {Vec2{1536, 2048}, Vec2{1920, 1080}, Vec2{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        // LevelSelect has no parameter for the screen size, so the game is built directly here and
        // the wait and the bonus closing from its constructor are repeated before the steps are
        // bound to it.
        WholeGame whole(0, std::nullopt, true, Progress(12), size);
        whole.Wait(1.5f);
        whole.CloseDailyBonus();
        LevelSelectSteps select{whole};
        select.Open();
        // Twelve wins make id 12 the next level, and 12 / 9 is page 1; one turn from there leads
        // to page 2, which holds levels 19 to 27.
        ASSERT_EQ(select.pager.GetCurrentPage(), 1);
        ASSERT_TRUE(whole.TapButton("Next Page"));
        whole.Wait(1.5f);
        ASSERT_EQ(select.pager.GetCurrentPage(), 2);
        const GameObject& view = *select.pager.gameObject();
        const Rect shown = Canvas::Of(view)->ScreenBounds(view);
        // Rows hold three tiles, so 19 starts the first row, 23 is the centre of the second and 27
        // ends the third: together they cover the page's width.
        for (int number : {19, 23, 27}) {  // the left, middle and right columns of the third page
            const Rect tile = Canvas::Of(view)->ScreenBounds(*select.Tile(number)->gameObject());
            if (number == 23) {
                EXPECT_NEAR(tile.Center().x, shown.Center().x, 2);
            }
            EXPECT_TRUE(tile.x >= shown.x && tile.xMax() <= shown.xMax()) << "level " << number;
        }
        // The page objects are walked directly instead of through Tile, so that a tile left
        // visible on any of them is caught, whichever level it holds.
        for (LevelPage* page : select.levels.levelPageContainers.pages)
            for (LevelItem* item : page->levelItems) {
                // A tile without level data counts as 0, which lies outside 19 to 27, so it too
                // must stay out of view if it is active.
                const int number = item->levelData ? item->levelData->id + 1 : 0;
                if (!item->gameObject()->activeInHierarchy() || (number >= 19 && number <= 27)) continue;
                EXPECT_FALSE(Canvas::Of(view)->ScreenBounds(*item->gameObject()).Overlaps(shown))
                    << "level " << number << " of another page shows";
            }
    }
}

TEST(LevelSelectScenario, ThreePageObjectsServeEveryPageAndTheLastPageShowsOnlyItsLevels) {
    LevelSelect select(Progress(0));
    select.Open();
    const int pages = select.pager.GetTotalPage();
    const int levels =
        static_cast<int>(DataGameContainer::Instance(select.whole.scene)->GetLevelsNormalData().size());
    // Rounds up to whole pages of nine: 27 levels give 35 / 9 = 3 pages, 28 give 36 / 9 = 4.
    ASSERT_EQ(pages, (levels + 8) / 9);
    // With three page objects, a fourth page can be shown only by refilling one of them, which is
    // what the walk below is meant to exercise.
    ASSERT_GE(pages, 4) << "a middle page to go through";
    EXPECT_FALSE(select.pager.prevButton->interactable) << "the first page has none before it";
    EXPECT_TRUE(select.pager.nextButton->interactable);
    std::set<int> seen;
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(select.pager.GetCurrentPage(), page);
        EXPECT_EQ(select.PageObjects(), 3);
        EXPECT_NEAR(select.StripPage(), static_cast<float>(page), 0.01f) << "at rest on the page";
        // The upper bound is cut to the level count because the last page may be partly filled:
        // with 29 levels, page 3 runs from 28 to 29 and not to 36.
        for (int number = page * 9 + 1; number <= std::min(levels, page * 9 + 9); ++number) {
            EXPECT_NE(select.Tile(number), nullptr) << "level " << number;
            seen.insert(number);
        }
        // No turn is tried from the last page, where the next button is expected to be off and the
        // asserted tap would fail.
        if (page + 1 < pages) {
            ASSERT_TRUE(select.whole.TapButton("Next Page"));
            select.whole.Wait(1);
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), levels);
    EXPECT_FALSE(select.pager.nextButton->interactable) << "the last page has none after it";
    EXPECT_TRUE(select.pager.prevButton->interactable);
    // The last page's object shows its remaining levels and hides the rest of its tiles.
    const LevelPage& last = *select.levels.levelPageContainers.pages[0];
    int shown = 0;
    for (const LevelItem* item : last.levelItems) shown += item->gameObject()->activeSelf();
    // What the full pages before it leave over: 29 levels on 4 pages leave 29 - 27 = 2 tiles, and
    // an exact multiple of nine leaves all 9.
    EXPECT_EQ(shown, levels - (pages - 1) * 9);
    EXPECT_EQ(select.PageObjects(), 3);
}

TEST(LevelSelectScenario, ADragTurnsThePageWhenPastHalfOrQuickAndSnapsBackOtherwise) {
    struct Case {
        const char* what;
        float pixels, seconds;
        int page;  // from page 1
    };
    // Average speed does not decide: 600 pixels in 0.8 s and 150 in 0.2 s are both 750 pixels a
    // second, yet only the second turns the page. A short drag must be brief and also long enough,
    // so 150 pixels over 0.5 s and 60 over 0.1 s both snap back.
    for (const Case& c :
         {Case{"past half a page, slowly", 700, 0.8f, 2}, Case{"past half a page back", -700, 0.8f, 0},
          Case{"a quick short flick", 150, 0.2f, 2}, Case{"a quick short flick back", -150, 0.2f, 0},
          Case{"not quite half a page, slowly", 600, 0.8f, 1}, Case{"short and slow", 150, 0.5f, 1},
          Case{"a quick twitch", 60, 0.1f, 1}}) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that every drag starts from rest on page 1 (10 / 9 rounded
        // down).
        LevelSelect select(Progress(10));
        select.Open();
        ASSERT_EQ(select.pager.GetCurrentPage(), 1);
        select.Drag(c.pixels, c.seconds);
        EXPECT_EQ(select.pager.GetCurrentPage(), c.page);
        // Drag runs the game for a second after the release, so the snap must have finished by
        // now.
        EXPECT_FALSE(select.pager.IsSnapping());
        EXPECT_NEAR(select.StripPage(), static_cast<float>(c.page), 0.01f);
        EXPECT_NE(select.Tile(c.page * 9 + 1), nullptr) << "its page object was filled";
        EXPECT_EQ(select.screens.CurrentScreenId(), "levels") << "a drag taps no tile";
    }
}

TEST(LevelSelectScenario, TheMouseWheelOverThePagesTurnsOnePageANotchTurn) {
    struct Case {
        const char* what;
        float notches;
        int page;  // from page 1
    };
    // One notch and three in the same frame both end on page 2: the size of a wheel event does not
    // add pages, its sign picks the direction.
    for (const Case& c : {Case{"down", 1, 2}, Case{"down fast", 3, 2}, Case{"up", -1, 0}}) {
        SCOPED_TRACE(c.what);
        LevelSelect select(Progress(10));
        select.Open();
        ASSERT_EQ(select.pager.GetCurrentPage(), 1);
        Input& input = select.whole.scene.input();
        // The frame is opened before its events are queued, and the pointer is put over the pager
        // first so that the wheel has the pages under it when Step handles the frame.
        input.BeginFrame();
        input.PointerMove(
            Canvas::Of(*select.pager.gameObject())->ScreenBounds(*select.pager.gameObject()).Center());
        input.Wheel(c.notches);
        select.whole.scene.Step(1 / 60.f);
        select.whole.Wait(1);
        EXPECT_EQ(select.pager.GetCurrentPage(), c.page);
        EXPECT_NEAR(select.StripPage(), static_cast<float>(c.page), 0.01f);
        EXPECT_NE(select.Tile(c.page * 9 + 1), nullptr) << "its page object was filled";
    }
}

TEST(LevelSelectScenario, TheBackButtonAndTheBackKeyGoToTheMenu) {
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        LevelSelect select(Progress(2));
        select.Open();
        if (key)
            select.whole.BackKey();
        else
            ASSERT_TRUE(select.whole.TapButton("Back"));
        select.whole.Wait(1);
        EXPECT_EQ(select.screens.CurrentScreenId(), "menu");
    }
}

// From a fresh save: the bot wins three levels, the player opens the level select, plays level 1 again and
// wins it, and comes back: the progress stays where the three wins left it.
TEST(LevelSelectScenario, WinThreeLevelsThenReplayTheFirstFromTheLevelSelect) {
    // The empty store means the guide and the first wins happen for real instead of being written
    // by Progress; 3 is the number of levels the bot is to play.
    LevelSelect select({}, 3);
    WholeGame& whole = select.whole;
    GameManager& game = *GameManager::Instance(whole.scene);
    PopupManager& popups = *PopupManager::Instance(whole.scene);
    // Waits for the opening animation as well as for the popup itself, and copes with a result
    // popup that cannot be found.
    auto resultOpen = [&] {
        const Popup* result = popups.GetPopupById("result");
        return result && result->isShowing && !result->isPlayingAnimation;
    };
    whole.PlayFor(600);
    ASSERT_EQ(whole.lines.size(), 3u);
    ASSERT_TRUE(whole.PlayUntil(resultOpen, 10));
    whole.Wait(5);  // the stars land
    ASSERT_TRUE(whole.TapButton("Home"));
    whole.Wait(1.5f);
    ASSERT_EQ(select.screens.CurrentScreenId(), "menu");
    // Levels 1 to 3 have ids 0 to 2, so the next to play is id 3, the tile numbered 4 that is
    // checked below.
    EXPECT_EQ(game.GetDataInGame().lastLevel, 3);

    select.Open();
    EXPECT_EQ(select.pager.GetCurrentPage(), 0);
    ASSERT_NE(select.Tile(4), nullptr);
    EXPECT_TRUE(select.Tile(4)->currentObj->activeSelf());
    for (int number = 1; number <= 3; ++number) EXPECT_FALSE(select.Tile(number)->IsLocked()) << number;
    select.TapTile(1);
    whole.Wait(0.5f);
    ASSERT_EQ(select.screens.CurrentScreenId(), "game");
    ASSERT_EQ(game.GetCurrentLevelData().id, 0);

    std::vector<int> replayStars;
    // Subscribed after the three wins, so the first entry recorded belongs to the replay; the
    // third number of a result is its stars.
    game.ResultRecorded.Subscribe(
        [&](const std::array<int, 3>& result) { replayStars.push_back(result[2]); });
    // Both conditions are needed: the recorded result supplies the stars, and the popup has to be
    // fully open before its Home button is tapped.
    ASSERT_TRUE(whole.PlayUntil([&] { return !replayStars.empty() && resultOpen(); }, 300));
    EXPECT_GT(replayStars[0], 0) << "won";
    // Winning the replay must not move the current level on to id 1 while the result is showing.
    EXPECT_EQ(game.GetCurrentLevelData().id, 0);
    whole.Wait(5);
    ASSERT_TRUE(whole.TapButton("Home"));
    whole.Wait(1.5f);
    EXPECT_EQ(game.GetDataInGame().lastLevel, 3) << "a replay leaves the progress where it was";

    select.Open();
    EXPECT_TRUE(select.Tile(4)->currentObj->activeSelf());
    ASSERT_TRUE(whole.TapButton("Back"));
    whole.Wait(1);
    EXPECT_EQ(select.screens.CurrentScreenId(), "menu");
}

}  // namespace
}  // namespace tritile::test
