#pragma once
// The themes screen: every theme of GameManager::themeDatas as a row with its preview and its buy or equip
// button, in a recycling list made on the first showing from the item template, whose rows in view are set
// up again from the saved record at every showing. The back key and the header's back button go to the
// menu.
#include <memory>

#include "game/ThemeData.h"
#include "runtime/core/Ref.h"
#include "ui/ExpandableListHandler.h"
#include "ui/Screen.h"

namespace tritile {

class GameObject;
class ScrollRect;
class ThemeItem;

class ThemeScreen : public Screen {
  public:
    Ref<ScrollRect> themeScrollRect;
    Ref<GameObject> themeContainer;  // the list's content
    float expandAnimDuration = 0.5f;
    float themeItemHeight = 300;  // a row's slot in the list
    std::unique_ptr<ExpandableListHandler<ThemeData>> expandableListHandler;

    void Initialize() override;
    void Show(bool back, bool immediate) override;
    void Back() override;

    // The row showing theme `index`; null while it is out of view (or before the first showing).
    ThemeItem* Item(int index) const;

  private:
    void MakeList();
};

}  // namespace tritile
