/*
 * Runs the daily calendar: it lays a month out over a fixed pool of cells, tracks the selected
 * day, starts its level and plays out a win with its rewards. Show and the month buttons lead to
 * CreateCalendar, which counts the completed days, fills the cells, selects one and places the
 * rewards. After a win, signalled by the hub's IsWinDaily, the chain is AnimationDailyComplete,
 * EarnReward, RewardStep and Grant, linked by timers and a progress callback. The gap between
 * prevDayComplete, taken in PlayGame, and currentDayComplete drives the bar's animation.
 */
#include "daily/CalendarScreen.h"

#include <algorithm>

#include "daily/CalendarItem.h"
#include "daily/CalendarReward.h"
#include "daily/DailyLevel.h"
#include "daily/MonthGrid.h"
#include "game/CalendarClock.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutRebuilder.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"
#include "ui/Timer.h"

namespace tritile {

using namespace std::chrono;

namespace {

// The back button and the gold.
const std::vector<int> kCalendarHeader{1, 5};
constexpr const char* kWinClip = "DailyComplete";

// Whole days of a span, cut towards zero: half a day ahead is still no day ahead.
long WholeDays(seconds span) {
    // A span of -12 hours gives 0, one of -36 hours gives -1.
    return duration_cast<days>(span).count();
}

std::string Progress(int done, int days) {
    return std::to_string(done) + "/" + std::to_string(days);
}

}  // namespace

GameManager* CalendarScreen::Game() const {
    return GameManager::Exists(scene()) ? GameManager::Instance(scene()) : nullptr;
}

local_seconds CalendarScreen::Now() const {
    const GameManager* game = Game();
    return game ? game->Now() : CalendarClock().Now();
}

void CalendarScreen::StopTasks() {
    Timer::StopSchedule(*this);
    // A reward schedules its burst on itself, so stopping this screen's own timers would leave
    // that one running.
    for (const Ref<CalendarReward>& reward : rewards)
        if (CalendarReward* r = reward.get()) Timer::StopSchedule(*r);
}

void CalendarScreen::ShowPlay(bool visible) {
    if (GameObject* play = buttonPlay.get()) play->SetActive(visible);
}

void CalendarScreen::Show(bool back, bool immediate) {
    calendarReward = {};
    GameManager* game = Game();
    if (game) game->ShowHeader(kCalendarHeader);
    ShowPlay(!game || !game->IsWinDaily);
    if (AnimationPlayer* win = dailyCompleteAnimation.get()) win->gameObject()->SetActive(false);
    if (ParticleBurst* burst = effectEarnReward.get()) burst->gameObject()->SetActive(false);
    // tsFuture is negative by a day or more when the month shown lies ahead; such a month gives
    // way to today's, while a past month is kept.
    if (WholeDays(tsFuture) < 0) currentDateTime = Now();
    if (calendarItems.empty()) CreateDatePoolObj();
    // No cell counts as highlighted any more, so CellSelected won't return early on the same index
    // after Setup has cleared the marks.
    prevCellSelected = -99;
    CreateCalendar();
    Screen::Show(back, immediate);
}

void CalendarScreen::Hide(bool back, bool immediate) {
    if (GameManager* game = Game()) game->IsWinDaily = false;
    StopTasks();
    Screen::Hide(back, immediate);
}

void CalendarScreen::Back() {
    PopupManager* popups = PopupManager::Instance(scene());
    // Closing a popup over the calendar leaves it as it was: a win still playing out goes on to its reward.
    if (popups && popups->IsPopupOpen()) {
        popups->Hide(false);
        return;
    }
    log().Info("Failse Win Game 1");
    if (GameManager* game = Game()) game->IsWinDaily = false;
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
    StopTasks();
}

void CalendarScreen::CreateDatePoolObj() {
    for (int k = 0; k < totalDate; ++k) {
        const auto row = static_cast<std::size_t>(k / 7);
        GameObject* container = row < calendarContainers.size() ? calendarContainers[row].get() : nullptr;
        CalendarItem* cell = calendarItemTemplate && container ? calendarItemTemplate(*container) : nullptr;
        if (!cell) {
            log().Error("[CalendarScreen] no cell template or row for cell " + std::to_string(k));
            // The pool is emptied rather than left partial: CreateCalendar then fills nothing, and
            // the next Show tries to build it again.
            calendarItems.clear();
            return;
        }
        cell->gameObject()->SetLocalScale({1, 1, 1});
        cell->gameObject()->SetLocalRotation(0);
        calendarItems.emplace_back(cell);
    }
    currentDateTime = Now();
}

void CalendarScreen::CreateCalendar() {
    GameManager* game = Game();
    const MonthGrid grid = MonthGrid::Of(MonthOf(currentDateTime));
    // Counted first, because the reward marks and the progress bar compare against
    // currentDayComplete.
    TrophyEarnCurrentMonth(currentDateTime);
    int selected = 0;
    int day = 0;
    bool open = false;      // some day of the month can be played and is not complete
    int lastPlayable = -1;  // the latest day up to today
    for (int p = 0; p < static_cast<int>(calendarItems.size()); ++p) {
        CalendarItem& cell = *calendarItems[static_cast<std::size_t>(p)].get();
        cell.VisibleObj(false);
        // With offset 3 and 30 days, cells 3 to 32 hold days 1 to 30 and the rest stay blank.
        if (p < grid.offset || day >= grid.days) continue;
        cell.VisibleObj(true);
        ++day;
        cell.Setup(p, day, currentDateTime, *this);
        if (cell.CanClick) lastPlayable = p;
        // Later cells overwrite earlier ones, so the latest open day is the one selected.
        if (!cell.calendarItemData->complete && cell.CanClick) selected = p, open = true;
    }
    // A month with no open day (all done, or all ahead) selects a day it shows rather than the first cell,
    // which may be empty: the latest day up to today, else the month's 1st.
    if (!open) selected = lastPlayable >= 0 ? lastPlayable : grid.offset;
    // Measured only while nothing is selected, as after a month change; it tells Show and
    // EarnReward whether the month lies ahead.
    if (currentSelect == -1) tsFuture = duration_cast<seconds>(Now() - currentDateTime);
    if (game && game->IsWinDaily) {
        // The win path leaves EarnReward to its timer, so IsWinDaily and the old prevDayComplete
        // are still in place when RefreshRewardPosition runs below.
        AnimationDailyComplete();
        CellSelected(selected);
    } else {
        // An earlier selection survives a rebuild as long as that day is still incomplete.
        if (currentSelect == -1 || DayComplete(currentSelect))
            currentSelect = selected;
        else
            selected = currentSelect;
        CellSelected(selected);
        EarnReward(currentDateTime);
    }
    if (GameObject* prev = buttonPrevMonth.get()) {
        const DataInGame* record = game ? &game->GetDataInGame() : nullptr;
        const year_month limit = record ? year{record->limitYearCalendar} /
                                              month{static_cast<unsigned>(record->limitMonthCalendar)}
                                        : grid.month;
        prev->SetActive(CanTurnBack(currentDateTime, limit));
    }
    RefreshRewardPosition();
    // Comes after RefreshRewardPosition, which has just set the last threshold to this month's
    // length.
    CreateDayEarnReward();
    sbMonthYear = MonthYearName();
    if (Text* label = monthText.get()) label->text = sbMonthYear;
}

void CalendarScreen::CellSelected(int selected) {
    currentSelect = selected;
    if (selected == prevCellSelected) return;
    if (selected < 0 || selected >= static_cast<int>(calendarItems.size())) return;
    if (prevCellSelected >= 0)
        calendarItems[static_cast<std::size_t>(prevCellSelected)]->VisibleCurrent(false);
    prevCellSelected = selected;
    CalendarItem& cell = *calendarItems[static_cast<std::size_t>(selected)].get();
    if (GameManager* game = Game()) {
        game->DailyDayKey = cell.DayData;
        // Load makes a new record object, so the hub is given the pointer afterwards; both then
        // share one object, and what the hub changes shows in the cell. Another Load on this cell
        // would split them.
        cell.Load();
        game->CurrentCalendarItem = cell.calendarItemData;
    }
    sbDayInfor = MonthName() + " " + cell.DayInfor();
    if (Text* label = dayInforText.get()) label->text = sbDayInfor;
    cell.VisibleCurrent(true);
}

void CalendarScreen::OnEventPrevMonth() {
    // Makes CreateCalendar pick a day afresh and measure tsFuture for the new month.
    currentSelect = -1;
    const GameObject* prev = buttonPrevMonth.get();
    if (!prev || !prev->activeSelf()) return;
    currentDateTime = AddMonths(currentDateTime, -1);
    prevCellSelected = -99;
    CreateCalendar();
}

void CalendarScreen::OnEventNextMonth() {
    currentSelect = -1;
    currentDateTime = AddMonths(currentDateTime, 1);
    prevCellSelected = -99;
    CreateCalendar();
}

void CalendarScreen::PlayGame() {
    GameManager* game = Game();
    if (!game || game->PrevDoubleClick()) return;
    if (currentSelect < 0 || currentSelect >= static_cast<int>(calendarItems.size())) return;
    CalendarItem& cell = *calendarItems[static_cast<std::size_t>(currentSelect)].get();
    if (!cell.CanClick) return;  // a future day shown selected is not to be played
    game->SetGameMode(GameMode::DAILY);
    // Remembered before play so that EarnReward can tell whether the win raised the month's count,
    // and where the bar should start.
    prevDayComplete = currentDayComplete;
    currentPlay = currentSelect;
    const int level = AssignDailyLevel(*game, cell);
    if (level < 0) return;
    game->SetupGame(level);
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("game");
}

void CalendarScreen::AnimationDailyComplete() {
    if (SoundManager* sounds = SoundManager::Exists(scene()) ? SoundManager::Instance(scene()) : nullptr)
        sounds->SoundPlayOneShot("star_1");
    // Clears timers left from an earlier win; placed after the Schedule below, it would cancel
    // that one too.
    StopTasks();
    if (AnimationPlayer* win = dailyCompleteAnimation.get()) {
        win->gameObject()->SetActive(true);
        if (win->HasClip(kWinClip)) win->Play(kWinClip);
    }
    Timer::Schedule(*this, kWinShowTime, [this] {
        if (AnimationPlayer* win = dailyCompleteAnimation.get()) win->gameObject()->SetActive(false);
        if (GameManager* game = Game()) StartRoutine(game->ScaleAnimation(pointProgress, 1.2f, 1, 0.3f));
        EarnReward(currentDateTime);
    });
}

bool CalendarScreen::DayComplete(int index) {
    if (index < 0 || index >= static_cast<int>(calendarItems.size())) return false;
    CalendarItem& cell = *calendarItems[static_cast<std::size_t>(index)].get();
    if (cell.DayData.empty()) return false;
    // Replaces the cell's record object, so CreateCalendar calls this before CellSelected hands
    // the record to the hub.
    cell.Load();
    return cell.calendarItemData->complete;
}

int CalendarScreen::DayInMonth() const {
    return MonthGrid::Of(MonthOf(currentDateTime)).days;
}

std::string CalendarScreen::MonthName() const {
    const GameManager* game = Game();
    const LanguageData* table = game ? game->CurrentLanguageTable() : nullptr;
    // Default texts stand in when there is no language table; names points into texts, so this
    // object must live as long as they are read.
    const LanguageData english;
    const LanguageData& texts = table ? *table : english;
    const std::string* names[] = {&texts.January,   &texts.February, &texts.March,    &texts.April,
                                  &texts.May,       &texts.June,     &texts.July,     &texts.August,
                                  &texts.September, &texts.October,  &texts.November, &texts.December};
    const unsigned m = static_cast<unsigned>(year_month_day{floor<days>(currentDateTime)}.month());
    // Months count from 1 and the array from 0: March is 3 and reads names[2].
    return m >= 1 && m <= 12 ? *names[m - 1] : std::string();
}

std::string CalendarScreen::MonthYearName() const {
    return MonthName() + " " +
           std::to_string(static_cast<int>(year_month_day{floor<days>(currentDateTime)}.year()));
}

void CalendarScreen::TrophyEarnCurrentMonth(local_seconds date) {
    GameManager* game = Game();
    currentDayComplete = game ? game->CountDayComplete(MonthOf(date)) : 0;
}

void CalendarScreen::RefreshRewardPosition() {
    GameManager* game = Game();
    if (!game) return;
    if (GameObject* track = processRectT.get()) ApplyLayout(*track);
    std::vector<int>& thresholds = game->DAY_COMPLETED_EARN_REWARD_CALENDAR;
    // The last threshold is the month's length, in a list the hub keeps between calls. From {10,
    // 20, 31} a 30-day month drops the 31 and adds 30; a list of two only gains the 30.
    if (thresholds.size() >= 3) thresholds.pop_back();
    const int days = DayInMonth();
    if (thresholds.size() == 2) thresholds.push_back(days);
    const GameObject* track = processRectT.get();
    const float width = track && track->rect() ? track->rect()->sizeDelta.x : 0;
    for (std::size_t i = 0; i < rewards.size() && i < thresholds.size(); ++i) {
        CalendarReward* reward = rewards[i].get();
        if (!reward) continue;
        reward->RewardComplete(game->DayComplete >= thresholds[i]);
        // reward->DayComplete holds the threshold from the last Setup, since CreateDayEarnReward
        // runs after this. Outside a win EarnReward has already made the two counts equal, so
        // nothing is unticked here.
        if (currentDayComplete != prevDayComplete && reward->DayComplete == currentDayComplete)
            reward->RewardComplete(false);  // the win's animation ticks it
        RectTransform* rect = reward->GetRectT().rect();
        if (!rect) continue;
        const float offset = i < rangeRewardProgress.size() ? rangeRewardProgress[i] : 0;
        // A track 600 wide in a 30-day month puts threshold 10 at 200, plus the marker's offset
        // and half its width.
        rect->anchoredPosition.x = width / static_cast<float>(days) * static_cast<float>(thresholds[i]) +
                                   offset + rect->sizeDelta.x / 2;
    }
}

void CalendarScreen::CreateDayEarnReward() {
    const GameManager* game = Game();
    if (!game) return;
    const auto& thresholds = game->DAY_COMPLETED_EARN_REWARD_CALENDAR;
    const auto& gold = game->GOLD_REWARD_DAILY;
    for (std::size_t i = 0; i < rewards.size() && i < thresholds.size() && i < gold.size(); ++i)
        if (CalendarReward* reward = rewards[i].get()) reward->Setup(gold[i], thresholds[i], false);
}

void CalendarScreen::EarnReward(local_seconds date) {
    GameManager* game = Game();
    if (!game) return;
    const int days = MonthGrid::Of(MonthOf(date)).days;
    const float step = 1.f / static_cast<float>(days);
    Image* fill = processFill.get();
    // Going from 9 to 10 days out of 30 moves the fill from 0.3 to about 0.333. A win that leaves
    // the count unchanged takes the plain path below.
    if (game->IsWinDaily && currentDayComplete != prevDayComplete) {
        const float from = step * static_cast<float>(prevDayComplete);
        const float target = step * static_cast<float>(currentDayComplete);
        if (fill) fill->fillAmount = from;
        StartRoutine(game->AnimationProgressSlider(
            processFill, target, (target - from) / 30, [this, days] { RewardStep(days); }, 0.7f));
        // Cleared at once, so a rebuild during the animation doesn't start it again.
        game->IsWinDaily = false;
        return;
    }
    if (!game->IsWinDaily) prevDayComplete = currentDayComplete;
    if (Text* label = processText.get()) label->text = Progress(currentDayComplete, days);
    // A month a whole day or more ahead has nothing to play, so its button is hidden.
    ShowPlay(WholeDays(tsFuture) >= 0);
    if (fill) fill->fillAmount = step * static_cast<float>(currentDayComplete);
    game->IsWinDaily = false;
}

void CalendarScreen::RewardStep(int days) {
    GameManager* game = Game();
    if (!game) return;
    if (Text* label = processText.get()) {
        StartRoutine(game->ScaleAnimation(Ref<GameObject>(label->gameObject()), 1.4f, 1, 0.3f));
        label->text = Progress(currentDayComplete, days);
    }
    calendarReward = {};
    bool granting = false;
    const auto& thresholds = game->DAY_COMPLETED_EARN_REWARD_CALENDAR;
    for (std::size_t i = 0; i < thresholds.size() && i < rewards.size(); ++i) {
        // The test is equality, so a threshold of 10 pays on the win that makes the count 10 and
        // not on the one that makes it 11.
        if (thresholds[i] != currentDayComplete || !rewards[i]) continue;
        calendarReward = rewards[i];
        log().Info("calendarReward 1 " + rewards[i]->ToString());
        rewards[i]->AnimationEarnReward(effectEarnReward);
        Timer::Schedule(*this, 1.2f, [this] { Grant(); });
        granting = true;
    }
    if (currentDayComplete == days) {
        if (Text* label = processText.get()) {
            const LanguageData* table = game->CurrentLanguageTable();
            label->text = table ? table->complete : LanguageData{}.complete;
        }
        // 0.7 s and then 0.5 s add up to 1.2 s, the delay Grant has above.
        Timer::Schedule(*this, 0.7f, [this] { Timer::Schedule(*this, 0.5f, [this] { ShowPlay(true); }); });
    }
    // With a grant pending, Grant brings the button back instead.
    if (!granting) Timer::Schedule(*this, 0.3f, [this] { ShowPlay(true); });
}

void CalendarScreen::Grant() {
    ShowPlay(true);
    CalendarReward* reward = calendarReward.get();
    GameManager* game = Game();
    if (!reward || !game) return;
    log().Info("calendarReward  2 " + reward->ToString());
    const GameObject* from = reward->GetGoldPoint();
    // The gold starts from the marker's own position when the layout gives no gold point.
    game->StartRoutine(game->ShowGoldReward(reward->GoldReward,
                                            from ? from->position() : reward->gameObject()->position(), 3));
}

}  // namespace tritile
