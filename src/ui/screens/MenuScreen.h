#pragma once
// The main menu (id "menu"): the next campaign level, the level select, the daily challenge once the player
// has come far enough, and the way out of the game.
#include "runtime/core/Ref.h"
#include "ui/Screen.h"

namespace tritile {

class GameObject;

class MenuScreen : public Screen {
  public:
    static constexpr float kLockCheckDelay = 0.02f;  // seconds after a showing

    Ref<GameObject> dailyChallengeLockedObj;  // the lock over the daily-challenge button

    void Show(bool back, bool immediate) override;
    // The device back key: closes the top popup, else saves and quits.
    void Back() override;

    // Button handlers bound in the layout.
    void OnEventPlay();
    void OnEventDailyChallenge();
    void OnEventLevels();  // the level select, to replay a level won
    void OnEventBack();

  private:
    void CheckDailyChallengeLock();
};

}  // namespace tritile
