/*
 * Switches screens by id through one path, the three-argument Show, which the plain Show, Back and
 * Home all use. Start prepares and hides the listed screens, then shows home. From then on
 * `currentScreen` says which screen is left by the next switch and which one receives the back
 * key.
 */
#include "ui/ScreenManager.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace tritile {

void ScreenManager::Start() {
    backStack.clear();
    for (const Ref<Screen>& ref : screens) {
        Screen* screen = ref.get();
        if (!screen) continue;
        screen->CG();
        screen->Initialize();
        screen->gameObject()->SetActive(true);
        screen->Hide(false, true);
    }
    // With no current screen yet, this first Show hides nothing, pushes nothing and raises no
    // OnSwitchingScreens.
    Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
    if (!scene().input().backWentDown()) return;
    if (Screen* current = currentScreen.get()) current->Back();
}

void ScreenManager::Show(const std::string& screenId) {
    if (screenId == CurrentScreenId()) return;
    Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& requestedId, bool back, bool immediate) {
    const std::string screenId = requestedId;  // the caller's string may belong to a screen or a listener
    // Looked up before anything is hidden, so an unknown id leaves the current screen on display.
    Screen* next = GetScreenById(screenId);
    if (!next) {
        log().Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (Screen* current = currentScreen.get()) {
        const std::string currentId = current->Id();
        current->Hide(back, immediate);
        // An id is pushed once at most: forward from menu to levels, to menu and to levels again
        // leaves [menu, levels].
        if (!back && std::find(backStack.begin(), backStack.end(), currentId) == backStack.end())
            backStack.push_back(currentId);
        OnSwitchingScreens.Invoke(currentId, screenId);
    }
    next->Show(back, immediate);
    // Set after OnSwitchingScreens, whose listeners still see the old screen as current, and
    // before OnShowingScreen, whose listeners see the new one.
    currentScreen = next;
    OnShowingScreen.Invoke(screenId);
}

void ScreenManager::Back(const std::string& screenId) {
    if (backStack.empty()) {
        log().Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    if (screenId.empty()) return;
    Show(screenId, true, false);
    // Drops the newest entry whatever its id: with [menu, levels], Back("levels") leaves [menu].
    if (!backStack.empty()) backStack.pop_back();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false);
    ClearBackStack();
}

Screen* ScreenManager::GetScreenById(const std::string& screenId) const {
    for (const Ref<Screen>& ref : screens)
        if (Screen* screen = ref.get(); screen && screen->Id() == screenId) return screen;
    log().Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    return nullptr;
}

bool ScreenManager::HasScreen(const std::string& screenId) const {
    for (const Ref<Screen>& ref : screens)
        if (const Screen* screen = ref.get(); screen && screen->Id() == screenId) return true;
    return false;
}

std::string ScreenManager::CurrentScreenId() const {
    const Screen* current = currentScreen.get();
    return current ? current->Id() : std::string();
}

}  // namespace tritile
