#pragma once
// The daily bonus (popup "dailybonus"): the gifts of the cycle as a row of tiles, the one due today
// highlighted, those before it claimed and those after it locked. The hub opens it at start-up when the bonus
// is due. The tiles are built the first time it shows, from the record as it is then.
#include <functional>
#include <vector>

#include "runtime/core/Ref.h"
#include "ui/Popup.h"

namespace tritile {

class DailyBonusItem;
class GameObject;

class DailyBonusPopup : public Popup {
  public:
    Ref<GameObject> dailyBonusContainer;           // parent of the tiles
    std::vector<DailyBonusItem*> dailyBonusItems;  // in cycle order
    // Makes one tile under the container, at its place in the row; set in the layout.
    std::function<DailyBonusItem*(GameObject& container, int day)> dailyBonusItemTemplate;

    static constexpr const char* kMissingGifts =
        "Data Gift Is Missing. Please Add Data Gift ( Total DataGifts >=9)";

  protected:
    void OnEnable() override;

  private:
    void BuildItems();
    bool built_ = false;
};

}  // namespace tritile
