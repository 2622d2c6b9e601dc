// The daily challenge on the shipped layout, with the calendar fixed on 15 March 2024: a new player opens it
// by playing the campaign, plays two days from the calendar, turns the month and finds the days kept; a
// month reward is granted once, by the win that reaches its threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WholeGame.h"
#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/CalendarScreen.h"
#include "game/CalendarItemData.h"
#include "game/GameManager.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

struct DailyRun {
    WholeGame whole;
    GameManager& game = *GameManager::Instance(whole.scene);
    CalendarScreen& calendar = *whole.scene.FindComponent<CalendarScreen>();

    explicit DailyRun(int days, const KeyValueStore::Entries& saved = {})
        : whole(days, std::nullopt, false, saved) {
        whole.bot.playDaily = true;
        whole.session->countDailyOnly = true;
    }

    bool OnCalendar() { return ScreenManager::Instance(whole.scene)->CurrentScreenId() == "calendar"; }
    bool PlayShown() { return calendar.buttonPlay.get()->activeSelf(); }
    CalendarItem& Cell(int day) {
        const int offset = 5;  // 1 March 2024 is a Friday
        return *calendar.calendarItems[static_cast<std::size_t>(offset + day - 1)].get();
    }
    bool Ticked(int day) { return Cell(day).completeObj.get()->activeSelf(); }
    std::optional<CalendarItemData> Stored(const std::string& key) const {
        const std::string text = whole.store.Get(key);
        if (text.empty()) return std::nullopt;
        return FromJsonText<CalendarItemData>(text);
    }
    bool Won(const std::string& key) const {
        const auto day = Stored(key);
        return day && day->complete;
    }
    // Lets the bot play until that day is won, losing on the way as it may; then the result is read.
    bool PlayUntilWon(const std::string& key, float seconds) {
        const bool won = whole.PlayUntil([&] { return Won(key); }, seconds);
        whole.Wait(whole.session->resultReadTime);
        return won;
    }
    // The last result's Next (a win) leads back to the calendar; there it settles.
    void BackToTheCalendar() {
        ASSERT_TRUE(whole.TapButton("Next"));
        whole.Wait(3);
        ASSERT_TRUE(OnCalendar());
    }
};

TEST(CalendarScenario, ANewPlayerOpensTheDailyChallengePlaysTwoDaysAndFindsThemKeptAcrossAMonthTurn) {
    DailyRun run(20);
    ASSERT_TRUE(run.PlayUntilWon("15-03-2024", 2400))
        << (run.whole.lines.empty() ? "no level played" : run.whole.lines.back());
    ASSERT_TRUE(run.PlayUntilWon("14-03-2024", 600)) << run.whole.lines.back();
    // The campaign up to the level that opens the daily challenge, then today and the day before it.
    const auto firstDaily =
        std::find_if(run.whole.lines.begin(), run.whole.lines.end(),
                     [](const std::string& line) { return line.rfind("daily ", 0) == 0; });
    ASSERT_NE(firstDaily, run.whole.lines.end());
    const std::string opened = "level " + std::to_string(run.game.LEVEL_SHOW_DAILY_CHALLENGE - 1) + ": won";
    EXPECT_EQ(firstDaily[-1].rfind(opened, 0), 0u) << firstDaily[-1];
    for (auto line = firstDaily; line != run.whole.lines.end(); ++line)
        EXPECT_EQ(line->rfind("daily ", 0), 0u) << *line;
    for (const char* key : {"15-03-2024", "14-03-2024"}) {
        const auto day = run.Stored(key);
        ASSERT_TRUE(day) << key;
        EXPECT_TRUE(day->complete) << key;
        EXPECT_GE(day->levelIndex, 0) << key;
    }
    EXPECT_FALSE(run.Stored("13-03-2024")) << "a day never played leaves nothing in the store";

    run.BackToTheCalendar();
    EXPECT_TRUE(run.Ticked(14) && run.Ticked(15));
    EXPECT_FALSE(run.Ticked(13));
    EXPECT_EQ(run.calendar.processText.get()->text, "2/31");
    EXPECT_EQ(run.calendar.monthText.get()->text, "March 2024");
    // Tomorrow is drawn but locked: a tap on it changes nothing.
    const int selected = run.calendar.currentSelect;
    EXPECT_FALSE(run.Cell(16).CanClick);
    EXPECT_FALSE(run.Cell(16).canvasGroup.get()->interactable);
    EXPECT_EQ(run.Cell(16).canvasGroup.get()->alpha, 1.f);
    EXPECT_EQ(run.Cell(16).dayInMonth.get()->color, run.Cell(16).colorLocked);
    EXPECT_NE(run.Cell(16).colorLocked, run.Cell(13).dayInMonth.get()->color);
    run.whole.Tap(Canvas::Of(*run.Cell(16).gameObject())->ScreenBounds(*run.Cell(16).gameObject()).Center());
    EXPECT_EQ(run.calendar.currentSelect, selected);

    ASSERT_TRUE(run.whole.TapButton("Prev Month"));
    run.whole.Wait(0.5f);
    EXPECT_EQ(run.calendar.monthText.get()->text, "February 2024");
    EXPECT_EQ(run.calendar.processText.get()->text, "0/29");
    EXPECT_EQ(run.game.DailyDayKey.substr(2), "-02-2024");
    // A new record's limit is two months back: January, where turning back stops.
    ASSERT_TRUE(run.whole.TapButton("Prev Month"));
    run.whole.Wait(0.5f);
    EXPECT_EQ(run.calendar.monthText.get()->text, "January 2024");
    EXPECT_FALSE(AutoPlayer::PressableButton(run.whole.scene, "Prev Month"));
    run.calendar.OnEventPrevMonth();
    EXPECT_EQ(run.calendar.monthText.get()->text, "January 2024");
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(run.whole.TapButton("Next Month"));
        run.whole.Wait(0.5f);
    }
    EXPECT_EQ(run.calendar.monthText.get()->text, "March 2024");
    EXPECT_TRUE(run.Ticked(14) && run.Ticked(15));
    EXPECT_EQ(run.calendar.processText.get()->text, "2/31");
    EXPECT_EQ(run.game.DailyDayKey, "13-03-2024");  // the latest day still open
    // April lies ahead: every day locked, nothing to play; back in March, Play returns.
    ASSERT_TRUE(run.whole.TapButton("Next Month"));
    run.whole.Wait(0.5f);
    EXPECT_EQ(run.calendar.monthText.get()->text, "April 2024");
    EXPECT_FALSE(run.PlayShown());
    EXPECT_FALSE(run.calendar.calendarItems[1]->CanClick);  // 1 April 2024, a Monday: the second cell
    EXPECT_EQ(run.game.DailyDayKey, "01-04-2024");          // a day the month shows, not the empty first cell
    ASSERT_TRUE(run.whole.TapButton("Prev Month"));
    run.whole.Wait(0.5f);
    EXPECT_TRUE(run.PlayShown());
}

// The saved record of a player who has played the campaign as far as the level that opens the challenge,
// with the calendar's range refreshed this month and today's daily bonus taken.
DataInGame OpenedChallenge() {
    DataInGame player;
    player.lastLevel = 6;
    player.tutorial = false;
    player.startMonthCalendar = 3;
    player.startYearCalendar = 2024;
    player.limitMonthCalendar = 1;
    player.limitYearCalendar = 2024;
    player.dayLogin = 15;  // today's daily bonus already taken
    player.monthLogin = 3;
    player.yearLogin = 2024;
    return player;
}

// That player with four days of March won: the next win reaches the first threshold.
KeyValueStore::Entries FourDaysOfMarchWon() {
    KeyValueStore::Entries saved{{GameManager::kDataInGameKey, ToJsonText(OpenedChallenge())}};
    for (const char* key : {"01-03-2024", "02-03-2024", "03-03-2024", "04-03-2024"})
        saved.push_back({key, ToJsonText(CalendarItemData{true, 0})});
    return saved;
}

// A lost day goes back to the calendar by Home, still open and keeping the level its first play drew; the
// next play of it plays that level again.
TEST(CalendarScenario, ALostDayKeepsItsLevelAndIsPlayedAgainFromTheCalendar) {
    DailyRun run(20, {{GameManager::kDataInGameKey, ToJsonText(OpenedChallenge())}});
    run.whole.bot.playToLose = true;
    ASSERT_TRUE(run.whole.PlayUntil([&] { return run.whole.session->levelsPlayed() == 1; }, 400));
    ASSERT_EQ(run.whole.lines.back().rfind("daily ", 0), 0u);
    EXPECT_NE(run.whole.lines.back().find("lost"), std::string::npos) << run.whole.lines.back();
    const int drawn = run.game.GetCurrentLevelData().id;
    const auto lost = run.Stored("15-03-2024");
    ASSERT_TRUE(lost);
    EXPECT_FALSE(lost->complete);
    EXPECT_EQ(lost->levelIndex, drawn);
    ASSERT_TRUE(run.whole.TapButton("Home"));
    run.whole.Wait(3);
    ASSERT_TRUE(run.OnCalendar());
    EXPECT_FALSE(run.Ticked(15));
    EXPECT_EQ(run.game.DailyDayKey, "15-03-2024");

    // Played again until won: every attempt plays the level the first one drew.
    run.whole.bot.playToLose = false;
    ASSERT_TRUE(run.PlayUntilWon("15-03-2024", 1200)) << run.whole.lines.back();
    const std::string level = "daily " + std::to_string(drawn + 1) + ": ";
    for (const std::string& line : run.whole.lines) EXPECT_EQ(line.rfind(level, 0), 0u) << line;
    EXPECT_EQ(*run.Stored("15-03-2024"), (CalendarItemData{true, drawn}));
}

// Four days of March already won and the challenge open: the win of 15 March makes five, the first
// threshold, and grants its gold once; the win of 14 March makes six and grants nothing.
TEST(CalendarScenario, AThresholdReachedExactlyGrantsOnceAndALaterWinPastItGrantsNothing) {
    DailyRun run(20, FourDaysOfMarchWon());
    int goldBefore = -1, goldAfter = -1;
    ASSERT_TRUE(run.PlayUntilWon("15-03-2024", 1200)) << run.whole.lines.back();
    run.BackToTheCalendar();  // 15 March won: the track moves on to 5/31 and the first marker ticks
    ASSERT_TRUE(run.whole.PlayUntil(
        [&] { return run.calendar.calendarReward.get() == run.calendar.rewards[0].get(); }, 5));
    goldBefore = run.game.GetDataInGame().gold;
    run.whole.Wait(2);
    goldAfter = run.game.GetDataInGame().gold;
    EXPECT_EQ(goldAfter - goldBefore, run.game.GOLD_REWARD_DAILY[0]);
    EXPECT_EQ(run.whole.log.Count("calendarReward  2 CalendarReward 5"), 1);
    EXPECT_TRUE(run.calendar.rewards[0]->checkCompleteObj.get()->activeSelf());
    EXPECT_EQ(run.calendar.processText.get()->text, "5/31");

    ASSERT_TRUE(run.PlayUntilWon("14-03-2024", 1200)) << run.whole.lines.back();
    run.BackToTheCalendar();  // 14 March won: six days, past the threshold
    const int gold = run.game.GetDataInGame().gold;
    run.whole.Wait(3);
    EXPECT_EQ(run.calendar.processText.get()->text, "6/31");
    EXPECT_EQ(run.game.GetDataInGame().gold, gold);
    EXPECT_EQ(run.whole.log.Count("calendarReward  2 "), 1);
    EXPECT_TRUE(run.PlayShown());
}

}  // namespace
}  // namespace tritile::test

namespace tritile::test {
namespace {

// A win that reaches a threshold, and the calendar left before its track has moved: the win is not shown
// again on the next visit and its reward is not granted, whichever way the player left.
TEST(CalendarScenario, LeavingTheCalendarDuringTheWinForgetsTheWinAndItsReward) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "the back key" : "the header's back button");
        DailyRun run(20, FourDaysOfMarchWon());
        ASSERT_TRUE(run.PlayUntilWon("15-03-2024", 1200)) << run.whole.lines.back();
        ASSERT_TRUE(run.whole.TapButton("Next"));
        run.whole.Wait(0.4f);
        ASSERT_TRUE(run.OnCalendar());
        ASSERT_TRUE(run.game.IsWinDaily);
        if (backKey)
            run.whole.BackKey();
        else
            ASSERT_TRUE(run.whole.TapButton("Back"));
        EXPECT_FALSE(run.game.IsWinDaily);
        const int gold = run.game.GetDataInGame().gold;
        run.whole.Wait(3);
        EXPECT_EQ(ScreenManager::Instance(run.whole.scene)->CurrentScreenId(), "menu");
        EXPECT_EQ(run.game.GetDataInGame().gold, gold);
        EXPECT_EQ(run.whole.log.Count("calendarReward  2 "), 0);

        ScreenManager::Instance(run.whole.scene)->Show("calendar");
        run.whole.Wait(0.5f);
        EXPECT_TRUE(run.PlayShown());
        EXPECT_EQ(run.calendar.processText.get()->text, "5/31");
        EXPECT_TRUE(run.Ticked(15));
        EXPECT_TRUE(run.calendar.rewards[0]->checkCompleteObj.get()->activeSelf());
        run.whole.Wait(3);
        EXPECT_EQ(run.game.GetDataInGame().gold, gold);
    }
}

// A popup opened over the calendar during the win (the free gold, from the gold display) and closed by the
// back key leaves the calendar where it was: the track still moves on, the reward is granted and Play comes
// back.
TEST(CalendarScenario, APopupClosedByTheBackKeyDuringTheWinLeavesTheWinToPlayOut) {
    DailyRun run(20, FourDaysOfMarchWon());
    ASSERT_TRUE(run.PlayUntilWon("15-03-2024", 1200)) << run.whole.lines.back();
    ASSERT_TRUE(run.whole.TapButton("Next"));
    run.whole.Wait(0.4f);
    ASSERT_TRUE(run.OnCalendar());
    ASSERT_TRUE(run.whole.TapButton("Gold"));
    run.whole.Wait(0.5f);
    PopupManager& popups = *PopupManager::Instance(run.whole.scene);
    ASSERT_TRUE(popups.IsPopupOpen());
    const int gold = run.game.GetDataInGame().gold;
    run.whole.BackKey();
    EXPECT_FALSE(popups.IsPopupOpen());
    run.whole.Wait(5);
    EXPECT_TRUE(run.OnCalendar());
    EXPECT_EQ(run.calendar.processText.get()->text, "5/31");
    EXPECT_EQ(run.game.GetDataInGame().gold - gold, run.game.GOLD_REWARD_DAILY[0]);
    EXPECT_TRUE(run.PlayShown());
}

// On the 1st of a month, once today is won, the day before it lies in the month before: the bot turns back
// to it rather than playing today again.
TEST(CalendarScenario, TheBotTurnsBackAMonthForTheDayBeforeTheFirst) {
    DataInGame player = OpenedChallenge();
    player.dayLogin = 1;
    DailyRun run(20, {{GameManager::kDataInGameKey, ToJsonText(player)}});
    run.whole.clock.Set(std::chrono::local_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{12});
    ASSERT_TRUE(run.PlayUntilWon("01-03-2024", 600)) << run.whole.lines.back();
    ASSERT_TRUE(run.PlayUntilWon("29-02-2024", 600)) << run.whole.lines.back();
    EXPECT_EQ(run.calendar.monthText.get()->text, "February 2024");
}

// The run's last daily ends it only once the calendar has shown the win: the day ticked, Play back.
TEST(CalendarScenario, TheLastDailyOfARunEndsBackOnTheCalendar) {
    // The day already drew the smallest daily board, which the bot wins on this seed.
    DailyRun run(1, {{GameManager::kDataInGameKey, ToJsonText(OpenedChallenge())},
                     {"15-03-2024", R"({"complete":false,"levelIndex":49})"}});
    bool finished = false;
    run.whole.session->onFinished = [&finished] { finished = true; };
    run.whole.session->onLastDaily = [&run] { run.whole.bot.playDaily = false; };  // as the program does
    ASSERT_TRUE(run.whole.PlayUntil([&] { return finished; }, 600));
    EXPECT_TRUE(run.Won("15-03-2024"));
    ASSERT_TRUE(run.OnCalendar());
    EXPECT_TRUE(run.Ticked(15));
    EXPECT_TRUE(run.PlayShown());
    EXPECT_FALSE(run.game.IsWinDaily);
}

// Thresholds of 7 and 14 end with the length of the month shown, again at every month built: 31 in March,
// 30 in April; each marker stands on its share of the track.
TEST(CalendarScenario, RewardMarkersStandOnTheirThresholdsInEveryMonth) {
    DailyRun run(1, {{GameManager::kDataInGameKey, ToJsonText(OpenedChallenge())}});
    run.game.DAY_COMPLETED_EARN_REWARD_CALENDAR = {7, 14};
    run.whole.Wait(0.1f);
    ScreenManager::Instance(run.whole.scene)->Show("calendar");
    run.whole.Wait(0.5f);
    const float width = run.calendar.processRectT.get()->rect()->sizeDelta.x;
    for (const int days : {31, 30}) {
        SCOPED_TRACE(days);
        const std::vector<int> thresholds{7, 14, days};
        EXPECT_EQ(run.game.DAY_COMPLETED_EARN_REWARD_CALENDAR, thresholds);
        for (std::size_t i = 0; i < 3; ++i) {
            const CalendarReward& marker = *run.calendar.rewards[i].get();
            const RectTransform& rect = *marker.gameObject()->rect();
            EXPECT_EQ(marker.DayComplete, thresholds[i]);
            EXPECT_EQ(marker.GoldReward, run.game.GOLD_REWARD_DAILY[i]);
            EXPECT_NEAR(rect.anchoredPosition.x,
                        width / static_cast<float>(days) * static_cast<float>(thresholds[i]) +
                            run.calendar.rangeRewardProgress[i] + rect.sizeDelta.x / 2,
                        0.01f);
        }
        ASSERT_TRUE(run.whole.TapButton("Next Month"));
        run.whole.Wait(0.5f);
    }
}

// A daily run whose challenge never opens (here it would take a thousand levels) still ends, after its
// allowance of campaign levels, and says why.
TEST(CalendarScenario, ADailyRunWhoseChallengeNeverOpensEnds) {
    DailyRun run(1);
    run.game.LEVEL_SHOW_DAILY_CHALLENGE = 1000;
    run.whole.session->mostOnTheWay = 2;
    bool finished = false;
    run.whole.session->onFinished = [&finished] { finished = true; };
    ASSERT_TRUE(run.whole.PlayUntil([&] { return finished; }, 900));
    ASSERT_EQ(run.whole.lines.size(), 3u);
    EXPECT_EQ(run.whole.lines[1].rfind("level 2: ", 0), 0u) << run.whole.lines[1];
    EXPECT_EQ(run.whole.lines[2], "bot: no daily challenge after 2 levels");
}

}  // namespace
}  // namespace tritile::test
