#pragma once
// The level select (id "levels"): the campaign nine levels a page on a strip that snaps to whole pages. Only
// three page objects exist, whatever the number of pages: the current page's and its two neighbours', moved
// into those slots and refilled after every page change.
#include <array>
#include <functional>

#include "runtime/core/Ref.h"
#include "runtime/platform/EventList.h"
#include "ui/SceneInterface.h"
#include "ui/Screen.h"
#include "ui/screens/LevelPage.h"

namespace tritile {

class LanguageService;
class ScrollSnapRect;

class LevelScreen : public Screen {
  public:
    using PageTemplate = std::function<LevelPage*(GameObject& parent)>;

    Ref<ScrollSnapRect> scrollSnapRect;
    LevelPageContainer levelPageContainers;
    // What the pages and their items are made from; set in the layout.
    PageTemplate levelPageTemplate;
    LevelPage::ItemTemplate levelItemTemplate;

    void Initialize() override;
    void Show(bool back, bool immediate) override;
    // Closes the top popup, else goes back to the main menu.
    void Back() override;
    // Opens on the page of the level to play next.
    void ShowCurrentLevelPage();
    // Fills the three page objects with the current page and its neighbours.
    void ResetPage();

    // The page each page object shows: the current one, the previous (or, on the first page, the third) and
    // the next (or, on the last page, the one two before).
    static std::array<int, 3> PagesAround(int current, int pages);

  protected:
    void OnDestroy() override;

  private:
    bool built_ = false;
    InterfaceRef<LanguageService> language_;
    EventList<>::Id languageSubscription_ = 0;
};

}  // namespace tritile
