#pragma once
// The calendar (id "calendar"): one month as six weeks of day cells from Sunday, its name and year, arrows to
// turn it (back no further than the saved limit month, forward without end), the selected day and Play, and
// the month's reward track. Days after today are locked; any day up to today can be played, completed ones
// again. Back from the board after a daily win, it shows the win, moves the track and grants a reward whose
// threshold the win reached.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/Screen.h"

namespace tritile {

class AnimationPlayer;
class CalendarItem;
class CalendarReward;
class GameManager;
class GameObject;
class Image;
class ParticleBurst;
class Text;

class CalendarScreen : public Screen {
  public:
    static constexpr int totalDate = 42;
    static constexpr float kWinShowTime = 0.8f;  // the win animation, before the track moves

    Ref<GameObject> buttonPrevMonth;
    Ref<Image> processFill;
    Ref<GameObject> processRectT;
    Ref<Text> processText;
    Ref<Text> dayInforText;
    Ref<Text> monthText;
    Ref<GameObject> buttonPlay;
    Ref<ParticleBurst> effectEarnReward;
    Ref<AnimationPlayer> dailyCompleteAnimation;
    Ref<GameObject> pointProgress;
    std::vector<Ref<CalendarItem>> calendarItems;
    std::vector<Ref<GameObject>> calendarContainers;  // six rows; row k holds cells 7k to 7k + 6
    std::vector<Ref<CalendarReward>> rewards;
    std::vector<float> rangeRewardProgress;
    Ref<CalendarReward> calendarReward;
    // The layout's cell template: makes one cell under a row.
    std::function<CalendarItem*(GameObject& row)> calendarItemTemplate;

    std::chrono::local_seconds currentDateTime{};  // a moment in the month shown
    int prevCellSelected = -99;
    int currentDayComplete = 0;
    int prevDayComplete = 0;
    int currentSelect = -1;
    int currentPlay = -1;
    std::string sbDayInfor;
    std::chrono::seconds tsFuture{0};  // now minus currentDateTime, taken when a month is built afresh
    std::string sbMonthYear;

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void Back() override;

    void CreateDatePoolObj();
    void CreateCalendar();
    void CellSelected(int selected);
    void OnEventPrevMonth();
    void OnEventNextMonth();
    void OnEventPlayDailyGame() { PlayGame(); }
    void PlayGame();
    void AnimationDailyComplete();
    bool DayComplete(int index);
    static int GetDayofWeek(int day) { return day >= 0 && day <= 6 ? day : 0; }
    int DayInMonth() const;
    std::string MonthName() const;
    std::string MonthYearName() const;

    // The month rewards.
    void TrophyEarnCurrentMonth(std::chrono::local_seconds date);
    void RefreshRewardPosition();
    void CreateDayEarnReward();
    void EarnReward(std::chrono::local_seconds date);

    std::chrono::local_seconds Now() const;

  private:
    GameManager* Game() const;
    void RewardStep(int days);
    void Grant();
    void ShowPlay(bool visible);
    void StopTasks();
};

}  // namespace tritile
