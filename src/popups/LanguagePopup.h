#pragma once
// The list of languages offered to the player, one row each with its flag and its own name; the row of the
// language in use is highlighted and pressing another switches the interface at once. The rows are made
// once, on the first Initialize, by the layout's `makeItem`, into the scroll view's content, one under the
// other; every language change sets their highlights again.
#include <functional>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/platform/EventList.h"
#include "ui/Popup.h"

namespace tritile {

class GameObject;
class LanguageItem;
class ScrollRect;

class LanguagePopup : public Popup {
  public:
    Ref<GameObject> languageListContainer;  // the scroll view's content
    Ref<ScrollRect> languageScrollRect;
    float rowHeight = 140;  // units from one row's top to the next one's
    std::function<LanguageItem*(GameObject& container)> makeItem;
    std::vector<Ref<LanguageItem>> items;

    void Initialize() override;
    using Popup::OnShowing;
    void OnShowing(const PopupData& inData) override;
    // Each row shows its entry again: the language in use highlighted, no other.
    void Refresh();

  protected:
    void OnDestroy() override;

  private:
    EventList<>::Id subscription_ = 0;
};

}  // namespace tritile
