#pragma once
// Owns every screen, keeps exactly one on display, switches between them and hands the device back key to
// the one on display.
//
//   ScreenManager::Instance(scene)->Show("levels");
//
// The layout adds the manager, then fills `screens` and `homeScreenId`; the screens are set up on the
// manager's Start, so that they are all in place by then: each is hidden at once and the home screen shown
// without animation.
#include <string>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/ui/CallbackList.h"
#include "ui/Screen.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class ScreenManager : public SingletonComponent<ScreenManager> {
  public:
    std::string homeScreenId = "main";
    std::vector<Ref<Screen>> screens;
    // Ids of screens left by a forward switch. History only: going back names its target itself.
    std::vector<std::string> backStack;
    Ref<Screen> currentScreen;
    CallbackList<const std::string&, const std::string&> OnSwitchingScreens;  // (from id, to id)
    CallbackList<const std::string&> OnShowingScreen;                         // the new screen's id

    // The ordinary switch: forward, animated; nothing when that screen is already on display.
    void Show(const std::string& screenId);
    void Show(const std::string& screenId, bool back, bool immediate);
    // Goes back to `screenId` and drops the newest back-stack entry (the back buttons' switch).
    void Back(const std::string& screenId);
    void Home();
    void ClearBackStack() { backStack.clear(); }
    Screen* GetScreenById(const std::string& screenId) const;
    // Whether the layout has that screen; unlike GetScreenById, asking is no fault.
    bool HasScreen(const std::string& screenId) const;

    std::string CurrentScreenId() const;
    const std::string& HomeScreenId() const { return homeScreenId; }
    bool MainScreen() const { return CurrentScreenId() == "menu"; }

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace tritile
