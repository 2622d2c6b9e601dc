/*
 * Keeps both world tray holders on an interface anchor, and on leaving switches them off and
 * resets the level. FollowPlaceBlock does the placing, called from each Update and from the width
 * watcher's action, which Start installs. Back asks the popup manager first and turns to the hub
 * and the screen manager only when there is no settings popup.
 */
#include "ui/screens/GameScreen.h"

#include "board/PlayingManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"

namespace tritile {

void GameScreen::Start() {
    if (AdjustActionRectTransformChanged* watcher = adjustActionRect.get()) {
        const Ref<GameScreen> self(this);
        // The callback tests a Ref instead of holding a bare `this`, so it does nothing once the
        // Ref reads empty.
        watcher->action = [self] {
            if (self) self->FollowPlaceBlock();
        };
    }
}

void GameScreen::Update() {
    FollowPlaceBlock();
}

void GameScreen::FollowPlaceBlock() {
    const GameObject* anchor = placeBlockUI.get();
    if (!anchor) return;
    // An anchor at (2, -3, 0) with a range of (0, 0.5, 0) puts both holders at (2, -2.5, 0).
    const Vec3 at = anchor->position() + range;
    for (GameObject* holder : {placeBlockLevelNormal.get(), placeBlockDaily.get()})
        if (holder) holder->SetPosition(at);
}

// Both holders go off, whichever was in use; FollowPlaceBlock moves them but does not switch them
// on again.
void GameScreen::Hide(bool back, bool immediate) {
    for (GameObject* holder : {placeBlockLevelNormal.get(), placeBlockDaily.get()})
        if (holder) holder->SetActive(false);
    // Every way off the board screen discards the level on it.
    if (PlayingManager* playing = PlayingManager::Instance(scene())) playing->Reset();
    Screen::Hide(back, immediate);
}

void GameScreen::Back() {
    GameManager* game = GameManager::Instance(scene());
    if (game && (game->TutorialMode() || game->IsPlayingAnimation)) return;
    PopupManager* popups = PopupManager::Instance(scene());
    if (!popups) return;
    if (popups->IsPopupOpen()) {
        popups->Hide(false);
    } else if (popups->GetPopupById("setting")) {
        popups->Show("setting");
    } else {
        // No settings to pause in: leave the board the way the settings' home button would.
        if (game) game->GoHome();
        if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
    }
}

}  // namespace tritile
