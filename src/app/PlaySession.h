#pragma once
// What this run does besides the player's own taps: start the level the command line names, report each
// result as one line ("level N: won|lost, S stars, T s"), ask for pictures of what is on screen (the menu,
// the board mid-level and at its end, the result popup), and end the run after a number of levels. A level
// that brings no result within a budget of frames is given up with a line saying so and counts as played,
// so a run of N levels always ends.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameManager;
class Scene;

class PlaySession : public MonoHandler {
  public:
    std::optional<int> campaignLevel;  // from 1
    std::optional<int> dailyLevel;     // from 1
    int levelsToPlay = 0;              // 0: play on until the window closes
    bool countDailyOnly = false;       // levelsToPlay counts daily levels; campaign ones are on the way
    int mostOnTheWay = 60;             // ... and after this many the run ends: the challenge never opened
    float resultReadTime = 4.5f;       // seconds for the result popup's stars to land before its picture
    long frameBudget = 36000;          // frames from one level's end to the next one's (ten minutes at 60)
    std::function<void(const std::string&)> onResultLine;
    std::function<void()> onFinished;
    std::function<void()> onGaveUp;  // after a "given up" line: someone should take the player home
    // The last daily's result is in: the run ends once the calendar has shown it, so whoever picks the
    // days should pick no more.
    std::function<void()> onLastDaily;
    // Called with a picture's name: "menu", "tutorial", "level-3-mid", "level-3-end", "result-level-3",
    // "daily-2-mid", "gift-granted", "free-gold", "calendar", "month-reward"...
    std::function<void(const std::string& name)> onMoment;

    int levelsPlayed() const { return played_; }

    // Why the level the command line names cannot be played ("" when it can): a number beyond the catalogue,
    // or a bot with no campaign levels to play. Asked after the layout is built.
    static std::string CheckStart(Scene& scene, std::optional<int> campaignLevel,
                                  std::optional<int> dailyLevel, bool bot);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Routine Watch();
    // The moments of popups that open during play: the undo's introduction and the second chance, once each.
    Routine WatchPopups();
    bool PopupOnTop(const char* id) const;
    // The gift a watched video opened, the free-gold offer and the daily bonus once settled: each pictured
    // once a run.
    Routine WatchGift();
    Routine WatchFreeGold();
    Routine WatchDailyBonus();
    bool GiftInviting() const;                   // the result popup's box waits for its video
    static constexpr float kGiftFlying = 0.95f;  // after the grant: the gift halfway to where it goes
    bool introduced_ = false, offered_ = false;  // pictured already
    std::string LevelName() const;
    // The calendar each time it settles with Play on show (the last picture stays), and once a month reward
    // being granted, its gold on the way.
    Routine WatchCalendar();
    static constexpr float kRewardFlying = 1.6f;  // after the reward step: the tick burst, the gold in flight
    // Counts a level as played; true when that was the last one to play.
    bool CountPlayed();
    bool InPlay() const;   // a level's board is dealt and on screen
    bool Overdue() const;  // the frame budget since begun_ is spent
    bool Guiding() const;  // the guided first level's hand is out
    // The calendar is shown with its Play button: a win and its reward have played out.
    bool CalendarSettled();

    Ref<GameManager> game_;
    int subscription_ = 0;
    int played_ = 0;
    int onTheWay_ = 0;  // campaign levels played while only daily ones count
    bool resultIn_ = false;
    std::int64_t begun_ = 0;
    bool started_ = false, gaveUp_ = false;
    bool tutorialPictured_ = false;
    std::array<int, 3> result_{};
};

}  // namespace tritile
