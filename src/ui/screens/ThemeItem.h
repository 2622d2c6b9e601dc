#pragma once
// One row of the themes list: the theme's preview, and a button that buys it (its price in gold), equips it
// ("Equip"), or, for the theme in use, is held down and reads "Equipped". Built by the layout's item
// template; the themes screen sets it up from the saved record each time it shows. The setup operations are
// those a recycling list calls on its items, so such a list can take the rows over unchanged.
#include "game/ThemeData.h"
#include "runtime/core/Ref.h"
#include "ui/UIHandler.h"

namespace tritile {

class Button;
class GameObject;
class Image;
class Text;

class ThemeItem : public UIHandler {
  public:
    Ref<GameObject> lockedObj;     // the lock over a theme not owned
    Ref<GameObject> highLightObj;  // the highlight of the theme in use
    Ref<Image> bkg;                // shows the theme's icon
    Ref<Button> buttonTheme;       // buy or equip
    Ref<Text> goldBuyThemeText;    // the price, "Equip" or "Equipped"
    Ref<GameObject> goldIcon;      // the coin beside the price
    bool isLocked = false;         // not owned
    ThemeData themeData;

    virtual void Initialize(const ThemeData&) {}
    virtual void Setup(const ThemeData& data, bool isExpanded);
    virtual void Collapsed() {}
    virtual void Removed() {}

    void VisibleHighLight(bool visible);
    // The button: buys the theme when it is not owned and the gold covers it, then equips it.
    void OnEventThemeClicked();
    void UsedTheme();
};

}  // namespace tritile
