#pragma once
// One row of the themes list: the theme's preview, and a button that buys it (its price in gold), equips it
// ("Equip"), or, for the theme in use, is held down and reads "Equipped". Made by the layout's item template
// for the rows in view of the themes screen's recycling list, and set up from the saved record whenever it
// is attached to a theme or the screen shows again.
#include "game/ThemeData.h"
#include "runtime/core/Ref.h"
#include "ui/ExpandableListItem.h"

namespace tritile {

class Button;
class GameObject;
class Image;
class Text;

class ThemeItem : public ExpandableListItem<ThemeData> {
  public:
    Ref<GameObject> lockedObj;     // the lock over a theme not owned
    Ref<GameObject> highLightObj;  // the highlight of the theme in use
    Ref<Image> bkg;                // shows the theme's icon
    Ref<Button> buttonTheme;       // buy or equip
    Ref<Text> goldBuyThemeText;    // the price, "Equip" or "Equipped"
    Ref<GameObject> goldIcon;      // the coin beside the price
    bool isLocked = false;         // not owned
    ThemeData themeData;

    void Setup(const ThemeData& data, bool isExpanded) override;
    // Back in the pool: no longer the row of the theme in use.
    void Removed() override;

    void VisibleHighLight(bool visible);
    // The button: buys the theme when it is not owned and the gold covers it, then equips it.
    void OnEventThemeClicked();
    void UsedTheme();

  private:
    void ForgetCurrent();
};

}  // namespace tritile
