/*
 * Runs the main menu's buttons and back actions. Show schedules a delayed check that sets the
 * daily challenge lock, and the lock object's active flag is what OnEventDailyChallenge consults
 * later, so a tap before the check goes by the flag's earlier state. Both back actions close an
 * open popup first; after that Back saves and quits, while OnEventBack shows the menu.
 */
#include "ui/screens/MenuScreen.h"

#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/AppServices.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

// The menu's header pieces: its settings button and the gold.
const std::vector<int> kMenuHeader{2, 5};

// True means the press was spent on a popup and the caller must do nothing more.
bool ClosedTopPopup(const Scene& scene) {
    PopupManager* popups = PopupManager::Instance(scene);
    if (!popups || !popups->IsPopupOpen()) return false;
    popups->Hide(false);
    return true;
}

}  // namespace

void MenuScreen::Show(bool back, bool immediate) {
    if (GameManager* game = GameManager::Instance(scene())) game->ShowHeader(kMenuHeader);
    // Re-evaluated at every showing: the lock opens as soon as the player has reached the unlocking level.
    Timer::Schedule(*this, kLockCheckDelay, [this] { CheckDailyChallengeLock(); });
    Screen::Show(back, immediate);
}

void MenuScreen::CheckDailyChallengeLock() {
    GameObject* lock = dailyChallengeLockedObj.get();
    if (!lock) return;
    // Locks first and opens only on proof, so without a hub the entry stays locked.
    lock->SetActive(true);
    GameManager* game = GameManager::Instance(scene());
    // lastLevel is an id counted from 0, so adding 1 gives the number the player sees. If the
    // threshold were 10, lastLevel 9 would open the entry and 8 would not.
    if (game && game->GetDataInGame().lastLevel + 1 >= game->LEVEL_SHOW_DAILY_CHALLENGE)
        lock->SetActive(false);
}

void MenuScreen::Back() {
    if (ClosedTopPopup(scene())) return;
    // Progress is saved before Quit, as nothing after that call can be relied on to run.
    if (GameManager* game = GameManager::Instance(scene())) game->SaveData();
    if (AppServices* app = scene().Service<AppServices>()) app->Quit();
}

void MenuScreen::OnEventPlay() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    game->gameMode = GameMode::NORMAL;
    game->PlayGameLastLevel();
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("game");
}

void MenuScreen::OnEventDailyChallenge() {
    const GameObject* lock = dailyChallengeLockedObj.get();
    // A layout without a lock object leaves the daily challenge open.
    if (lock && lock->activeSelf()) return;
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("calendar");
}

void MenuScreen::OnEventLevels() {
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("levels");
}

void MenuScreen::OnEventBack() {
    if (ClosedTopPopup(scene())) return;
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
}

}  // namespace tritile
