#include "ui/screens/ThemeScreen.h"

#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/ScrollRect.h"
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
    for (std::size_t i = 0; i < game->themeDatas.size(); ++i)
        game->themeDatas[i].position = static_cast<int>(i);
}

void ThemeScreen::Show(bool back, bool immediate) {
    if (GameManager* game = GameManager::Instance(scene())) game->ShowHeader(kThemesHeader);
    if (!made_) MakeItems();
    Refresh();
    Screen::Show(back, immediate);
}

void ThemeScreen::Back() {
    if (ScreenManager* screens = ScreenManager::Instance(scene())) screens->Show("menu");
}

void ThemeScreen::MakeItems() {
    made_ = true;
    GameManager* game = GameManager::Instance(scene());
    GameObject* container = themeContainer.get();
    const AssetManager* assets = AssetManager::Exists(scene()) ? AssetManager::Instance(scene()) : nullptr;
    if (!game || !container || !assets || !assets->themeItemTemplate) {
        log().Error("[ThemeScreen] no themes, list or item template: the list stays empty");
        return;
    }
    for (const ThemeData& theme : game->themeDatas) {
        GameObject* object = assets->themeItemTemplate(*container);
        ThemeItem* item = object ? object->GetComponent<ThemeItem>() : nullptr;
        if (!item) {
            log().Error("[ThemeScreen] the item template made no ThemeItem");
            return;
        }
        item->Initialize(theme);
        items_.push_back(item);
    }
    if (ScrollRect* scroll = themeScrollRect.get()) scroll->SetNormalizedPosition(1, 1);  // the top
}

void ThemeScreen::Refresh() {
    GameManager* game = GameManager::Instance(scene());
    if (!game) return;
    for (std::size_t i = 0; i < items_.size() && i < game->themeDatas.size(); ++i)
        items_[i]->Setup(game->themeDatas[i], false);
}

}  // namespace tritile
