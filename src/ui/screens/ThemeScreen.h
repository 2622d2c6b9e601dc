#pragma once
// The themes screen: every theme of GameManager::themeDatas as a row with its preview and its buy or equip
// button, in a scroll view. The rows are made on the first showing, one per theme from the item template,
// and set up again from the saved record at every showing. The back key and the header's back button go
// to the menu.
#include <vector>

#include "runtime/core/Ref.h"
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

    void Initialize() override;
    void Show(bool back, bool immediate) override;
    void Back() override;

    const std::vector<ThemeItem*>& Items() const { return items_; }

  private:
    void MakeItems();
    void Refresh();

    bool made_ = false;
    std::vector<ThemeItem*> items_;  // owned by their objects under the container, in list order
};

}  // namespace tritile
