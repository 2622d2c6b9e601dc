/*
 * Shows the campaign on a snapping strip by moving a few page objects between its slots.
 * Initialize builds the strip and the pages once and has ResetPage run on page and language
 * changes. Each Show then sets the strip to the page of the current level and refills the page
 * objects before the base screen shows. The strip's current page is the state they share:
 * ShowCurrentLevelPage sets it and ResetPage reads it.
 */
#include "ui/screens/LevelScreen.h"

#include <algorithm>

#include "common/ConstValue.h"
#include "game/GameManager.h"
#include "localization/LanguageService.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ScrollSnapRect.h"

namespace tritile {

namespace {

// The level select's header pieces: back to the menu, and the gold.
const std::vector<int> kLevelsHeader{1, 5};

}  // namespace

void LevelScreen::Initialize() {
    if (built_) return;
    // Set before the checks, so a build that fails is not tried again at the next Show.
    built_ = true;
    ScrollSnapRect* snap = scrollSnapRect.get();
    GameManager* game = GameManager::Instance(scene());
    if (!snap || !game || !levelPageTemplate) {
        log().Warning("[LevelScreen] no page strip, hub or page template; the level select stays empty");
        return;
    }
    // Has to precede the loop, which hangs each new page under the strip's first slot, or under
    // this screen's object when there are no slots. ResetPage moves the pages to their real slots
    // later.
    snap->Initialized(game->GetTotalPage());
    levelPageContainers.pages.clear();
    for (int i = 0; i < ConstValue::TOTAL_PAGE; ++i) {
        GameObject* holder = snap->GetDataObjects().empty() ? gameObject() : snap->GetDataObjects()[0].get();
        LevelPage* page = levelPageTemplate(*holder);
        if (!page) continue;
        page->Initialized(levelItemTemplate);
        levelPageContainers.pages.push_back(page);
    }
    snap->AddAction([this] { ResetPage(); });
    // Item labels hold translated text written by Setup, so a new language needs the pages
    // refilled.
    if (LanguageService* language = FindInterface<LanguageService>(scene())) {
        language_ = language;
        languageSubscription_ = language->ChangeLanguage.Subscribe([this] { ResetPage(); });
    }
}

void LevelScreen::OnDestroy() {
    // The subscribed callback holds a bare `this`, so it must not outlive the screen.
    if (LanguageService* language = language_.get())
        language->ChangeLanguage.Unsubscribe(languageSubscription_);
    language_ = nullptr;
}

void LevelScreen::Show(bool back, bool immediate) {
    Initialize();
    if (GameManager* game = GameManager::Instance(scene())) game->ShowHeader(kLevelsHeader);
    ShowCurrentLevelPage();
    Screen::Show(back, immediate);
}

void LevelScreen::Back() {
    if (PopupManager* popups = PopupManager::Instance(scene()); popups && popups->IsPopupOpen()) {
        popups->Hide(false);
        return;
    }
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
}

void LevelScreen::ShowCurrentLevelPage() {
    ScrollSnapRect* snap = scrollSnapRect.get();
    GameManager* game = GameManager::Instance(scene());
    if (!snap || !game) return;
    const int lastLevel = game->GetDataInGame().lastLevel;
    // The page that holds the level to play next: lastLevel is that level's id, so ids 9 to 17 (levels 10
    // to 18) are the second page.
    snap->SetPage(std::max(lastLevel, 0) / ConstValue::LEVELS_ONE_PAGE);
    // Refills even when the strip was already on this page, since stars and locks may have changed
    // since the last showing.
    ResetPage();
}

// With five pages, page 0 gives {0, 2, 1}, page 2 gives {2, 1, 3} and page 4 gives {4, 3, 2}. From
// three pages up the numbers are distinct and in range, so no two page objects share a slot. With
// two pages one number falls outside, 2 on the first page and -1 on the last, and ResetPage hides
// that object.
std::array<int, 3> LevelScreen::PagesAround(int current, int pages) {
    const int previous = current == 0 ? 2 : current - 1;
    const int next = current == pages - 1 ? current - 2 : current + 1;
    return {current, previous, next};
}

void LevelScreen::ResetPage() {
    ScrollSnapRect* snap = scrollSnapRect.get();
    GameManager* game = GameManager::Instance(scene());
    if (!snap || !game) return;
    const int slots = static_cast<int>(snap->GetDataObjects().size());
    const std::array<int, 3> around = PagesAround(snap->GetCurrentPage(), slots);
    for (std::size_t i = 0; i < levelPageContainers.pages.size() && i < around.size(); ++i) {
        LevelPage* page = levelPageContainers.pages[i];
        const int number = around[i];
        // A catalogue of fewer than three pages leaves a page object with nowhere to go.
        const bool placed = number >= 0 && number < slots;
        page->gameObject()->SetActive(placed);
        if (!placed) continue;
        snap->AddParent(*page->gameObject(), number);
        page->Show(game->GetListLevelPage(number));
    }
}

}  // namespace tritile
