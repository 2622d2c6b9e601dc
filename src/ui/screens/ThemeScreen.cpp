/*
 * Numbers the themes, builds their recycling list on demand and refreshes it at each showing.
 * Initialize must run before rows are set up, because they look up ownership and the theme in use
 * by position. Show then creates the list through MakeList if there is none yet, and Item reaches
 * into it for a row.
 */
#include "ui/screens/ThemeScreen.h"

#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ThemeItem.h"

namespace tritile {

namespace {

// The back button and the gold.
const std::vector<int> kThemesHeader{1, 5};

}  // namespace

void ThemeScreen::Initialize() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    // The position is the index, so the third theme gets 2. The saved record stores these numbers,
    // so reordering themeDatas would change which themes a player owns.
    for (std::size_t i = 0; i < game->themeDatas.size(); ++i)
        game->themeDatas[i].position = static_cast<int>(i);
}

void ThemeScreen::Show(bool back, bool immediate) {
    if (GameManager* game = GameManager::Instance(scene())) game->ShowHeader(kThemesHeader);
    // If MakeList fails the handler stays null, and the next showing tries again.
    if (!expandableListHandler) MakeList();
    if (expandableListHandler) expandableListHandler->Refresh();
    Screen::Show(back, immediate);
}

void ThemeScreen::Back() {
    // The free-gold offer the gold display opened closes first, as it does over the level select.
    if (PopupManager* popups = PopupManager::Instance(scene()); popups && popups->IsPopupOpen()) {
        popups->Hide(false);
        return;
    }
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
}

// The cast relies on MakeList's template, which yields only ThemeItem rows.
ThemeItem* ThemeScreen::Item(int index) const {
    return expandableListHandler ? static_cast<ThemeItem*>(expandableListHandler->AttachedItem(index))
                                 : nullptr;
}

void ThemeScreen::MakeList() {
    GameManager* game = GameManager::Instance(scene());
    GameObject* container = themeContainer.get();
    ScrollRect* scroll = themeScrollRect.get();
    const AssetManager* assets = AssetManager::Exists(scene()) ? AssetManager::Instance(scene()) : nullptr;
    if (!game || !container || !scroll || !assets || !assets->themeItemTemplate) {
        log().Error("[ThemeScreen] no themes, list or item template: the list stays empty");
        return;
    }
    // The lambda keeps its own copy of the item template and gives null when no object is made or
    // it has no ThemeItem.
    ExpandableListTemplate<ThemeData> row{themeItemHeight,
                                          [make = assets->themeItemTemplate](GameObject& parent) {
                                              GameObject* object = make(parent);
                                              return object ? object->GetComponent<ThemeItem>() : nullptr;
                                          }};
    expandableListHandler = std::make_unique<ExpandableListHandler<ThemeData>>(
        game->themeDatas, std::move(row), *container, *scroll, expandAnimDuration);
    expandableListHandler->Setup();
}

}  // namespace tritile
