#pragma once
// A player's ways with the themes screen of a whole game, and what the background shows.
#include <string>

#include "WholeGame.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ThemeItem.h"
#include "ui/screens/ThemeScreen.h"

namespace tritile::test {

struct ThemeSteps {
    WholeGame& whole;

    GameManager& Game() { return *GameManager::Instance(whole.scene); }
    ScreenManager& Screens() { return *ScreenManager::Instance(whole.scene); }
    ThemeScreen& Screen() { return *static_cast<ThemeScreen*>(Screens().GetScreenById("themes")); }
    // The row of theme `index`, which must be in view.
    ThemeItem& Item(int index) {
        ThemeItem* item = Screen().Item(index);
        EXPECT_NE(item, nullptr) << "theme " << index << " is out of view";
        return *item;
    }
    DataInGame Stored() const { return *FromJsonText<DataInGame>(whole.store.Get("DataInGame")); }
    const Sprite* Background(int theme) {
        return Game().themeDatas.at(static_cast<std::size_t>(theme)).themeMain.get();
    }
    const Sprite* MainPicture() { return Game().mainBackGround->sprite.get(); }
    std::string Label(int index) { return Item(index).goldBuyThemeText->text; }

    void Open() {
        ASSERT_TRUE(whole.TapButton("Themes"));
        whole.Wait(1);
        ASSERT_EQ(Screens().CurrentScreenId(), "themes");
    }
    void TapItem(int index) {
        GameObject& button = *Item(index).buttonTheme->gameObject();
        whole.Tap(Canvas::Of(button)->ScreenBounds(button).Center());
    }
    // Whether the background rests on `theme`: the picture on the lower image, the upper one clear.
    bool RestsOn(int theme) {
        return MainPicture() == Background(theme) && Game().mainBackGroundCanvas->alpha == 1 &&
               Game().nextBackGroundCanvas->alpha == 0;
    }
};

}  // namespace tritile::test
