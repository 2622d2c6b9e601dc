#pragma once
// A bot that plays through the pointer, as a player does: it looks at the board (the faces it could see,
// which tiles are lit as free, what waits in the tray), chooses a tile, and taps its place on screen. The
// frame loop hands it the input before each frame.
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/Math.h"

namespace tritile {

class Scene;
class Input;
class TileObj;
class Button;
class CalendarScreen;
class GameObject;

class AutoPlayer {
  public:
    // Seconds a button must have been there to press before the bot presses it, as a player reads first.
    float readDelay = 1.f;
    float resultReadDelay = 5.f;  // the result popup's stars and gift box take their time
    // Seconds between taps: long enough for a tile to be seen flying, short for a quick run.
    float tapInterval = 0.5f;
    // Seconds with nothing to press before the bot tries the back key, and as long again before it takes
    // the player back to the menu itself (a button that leads nowhere, a board that cannot go on).
    float stuckSeconds = 15.f;
    // Seconds the bot waits for the gift box's video to pay out before it goes on without the gift.
    float giftPatience = 10.f;
    bool playToLose = false;       // fills the tray with faces that cannot finish
    bool homeAfterResult = false;  // Home on the result popup, not Next
    // Plays the daily challenge: from the menu to the calendar, today's day (or the latest open one before
    // it), Play, and back to the calendar. While the challenge is locked it plays the campaign to open it,
    // going home after each result.
    bool playDaily = false;
    std::function<void(const std::string&)> onLine;  // says when the bot takes the player home

    // Presses or releases the pointer when it is time to. Idle while the board is dealing or a level is over.
    void Feed(Scene& scene, Input& input);
    // The tile the bot would tap now, or none.
    static TileObj* Choose(Scene& scene, bool toLose = false);
    // Where a finger takes the tile rather than one drawn over it: its middle, or, when a tile of a higher
    // layer hangs over that (one two layers up leaves the tile free), the first open point of a grid
    // across it. The board gives a tap to the highest tile under it.
    static Vec3 TapPoint(Scene& scene, const TileObj& tile);
    // The booster button the bot would press now ("Undo", "Hint", "Shuffle"), or "" for none: undo when the
    // next pick would fill the tray, hint when nothing on the board completes, shuffle when nothing is free.
    // Only a booster that is unlocked and owned, or affordable with gold.
    static std::string ChooseBooster(Scene& scene);
    // The cell the daily bot plays in the month shown: today unless won, else the latest day before it still
    // open; -1 when none is (the bot then turns back a month while it may).
    static int ChooseDay(const CalendarScreen& calendar);
    // The menu's daily-challenge button is unlocked.
    static bool DailyChallengeOpen(Scene& scene);
    // An active button of that name a player could press now, or none.
    static Button* PressableButton(Scene& scene, const std::string& name);
    // Closes every popup and shows the main menu: the bot's way out where the interface offers none. Replays
    // make the same call where the recording says the bot did.
    static void ReturnToMenu(Scene& scene);
    // Asks for ReturnToMenu at the next Feed (the session gave up on a level).
    void RequestMenu() { menuRequested_ = true; }
    // The last Feed took the player home.
    bool wentHome() const { return wentHome_; }

  private:
    // The interface's next step, if any: Play on the menu, Next (or Home after a loss) on the result popup.
    bool PressInterface(Scene& scene, Input& input, double now);
    void Press(Input& input, Vec2 at, double now);
    // Presses `target` once `wanted` has been on screen for the read delay.
    bool PressWhenRead(Input& input, double now, const std::string& wanted, const GameObject& target);
    // On the calendar: selects the day to play, then presses Play.
    bool PressCalendar(Scene& scene, Input& input, double now);
    // Nothing pressed for a while: the back key first, then the menu.
    bool Unstick(Scene& scene, Input& input, double now);
    void GoHome(Scene& scene, double now, const std::string& why);

    std::optional<Vec2> pressedAt_;
    std::string waitingFor_;  // the button the bot is reading
    double seenSince_ = 0;
    double nextTap_ = 0;
    double lastPress_ = 0;
    bool triedBack_ = false;
    bool menuRequested_ = false;
    int picksSinceBooster_ =
        2;  // a booster waits for two picks after the last, so an undo is not undone forever
    bool wentHome_ = false;
    bool resultLeft_ = false, goldLookedAt_ = false;  // the free-gold offer, looked at once a run
    std::optional<double> giftAsked_;          // when the bot asked this result's gift box for its video
    const TileObj* lastTileTapped_ = nullptr;  // compared only, never followed: it may be gone
};

}  // namespace tritile
