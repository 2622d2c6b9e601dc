#pragma once
// Walks through every screen and popup the game has, as a player reaches them, and asks for a picture of each
// once it has settled: the daily bonus a new player's first start offers (claimed), the menu, the guided
// first level, the board, the interstitial advert over the result, a won result with its stars and with its
// gift box, the rewarded video the box asks for, the gift it grants, the settings the pause button opens
// during play, the second chance offered when the tray fills (declined), a lost result, home again, the
// free-gold offer that a tap on the gold display opens there, the settings from the menu with the language
// list and the rating request they lead to, the level select's first and a middle page, the themes
// screen and the daily challenge's calendar. It plays through the pointer like the bot (the bot wins the
// first level for it, then loses the second on purpose). The frame loop feeds it before each frame, as it
// feeds the bot.
//
// Later screens join the tour here: one more step, one more picture name.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "runtime/core/Math.h"

namespace tritile {

class Input;
class Scene;

class TourGuide {
  public:
    float settle = 1.f;         // seconds for a screen's entrance to play before its picture
    float starsLanded = 2.45f;  // after the result opens: every earned star shown, none gone to the box yet
    float giftInviting = 4.8f;  // after the result opens: the stars are in the box, which invites a tap
    float giftFlying = 0.95f;   // after the video closes: the gift granted and halfway to where it goes
    float stepBudget = 240.f;   // seconds any one step may take before the tour gives up on it
    // Called with a picture's name ("menu", "game", "result-win", ...) in the frame it should be taken.
    std::function<void(const std::string& name)> onPicture;
    std::function<void(const std::string& line)> onProblem;
    std::function<void()> onFinished;

    void Feed(Scene& scene, Input& input);
    bool finished() const { return step_ == Step::Done; }

  private:
    enum class Step {
        Menu,
        Board,
        Pause,
        Win,
        WinResult,
        Lose,
        LossResult,
        Home,
        FreeGold,
        Settings,
        Levels,
        Themes,
        Calendar,
        Done
    };
    // A popup reached by a button: pressed, pictured once settled, then closed by its own button. No
    // picture or no closing button leaves those out; a popup the game was built without is passed by.
    struct Visit {
        const char* open;
        const char* popupId;
        const char* picture;
        const char* close;
    };

    void Next(Step step, double now);
    void Picture(const std::string& name);
    // Presses the button of that name a player could press now; false while there is none.
    bool Tap(Scene& scene, Input& input, const std::string& name);
    // The result popup's steps: the advert over it first, then its pictures at their moments.
    void Result(Scene& scene, Input& input, double now, bool won);
    // The free-gold offer over the menu: pictured once settled, then closed.
    void FreeGold(Scene& scene, Input& input, double now);
    // Makes one visit a step further; true once it is over.
    bool Go(Scene& scene, Input& input, double now, const Visit& visit);
    // The visits in order, then `then`.
    template <std::size_t N>
    void Visits(Scene& scene, Input& input, double now, const Visit (&visits)[N], Step then);
    // The level select from the menu: its first page, a middle page reached by its next button, then back.
    void Levels(Scene& scene, Input& input, double now);
    // The daily challenge's calendar, from the menu: pictured once settled, then back to the menu.
    void Calendar(Scene& scene, Input& input, double now);
    // The daily bonus over the menu: pictured once settled, then claimed; true while it is on display.
    bool DailyBonus(Scene& scene, Input& input, double now);
    // The themes screen from the menu: pictured once settled, then left by its back button.
    void Themes(Scene& scene, Input& input, double now);

    Step step_ = Step::Menu;
    double since_ = 0;  // since when the step's moment has been waited for
    double stepStarted_ = 0;
    double resultSince_ = 0;
    int pictured_ = 0;  // pictures taken in the current step
    bool advertPictured_ = false;
    bool watchTried_ = false;
    double rewardedSince_ = -1;
    bool rewardedPictured_ = false;
    double giftSince_ = -1;   // when the watched video had gone
    double offerSince_ = -1;  // when the second chance opened
    bool offerPictured_ = false;
    std::size_t visit_ = 0;  // of the current step's visits
    int visitPhase_ = 0;
    bool calendarAsked_ = false;
    bool bonusPictured_ = false, bonusClaimed_ = false;
    std::optional<Vec2> pressedAt_;
    AutoPlayer bot_;
};

// A tour that writes its pictures into `dir` (made when missing): each name becomes the file the frame loop
// saves next (`pendingShot`); `done` is set when the tour is over.
std::unique_ptr<TourGuide> StartTour(const std::string& dir, std::string& pendingShot, bool& done);

}  // namespace tritile
