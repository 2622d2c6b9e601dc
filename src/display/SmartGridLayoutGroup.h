#pragma once
// Gives a grid its padding, cell size and spacing by the screen's ratio class, at start and on every screen
// change. With several matching entries the last one wins.
#include <vector>

#include "display/AdjustData.h"
#include "display/ScreenChangeHandler.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace tritile {

class GridLayoutGroup;

class SmartGridLayoutGroup : public ScreenChangeHandler {
  public:
    struct AdjustGridLayoutGroupData : AdjustData {
        int left = 0, right = 0, top = 0, bottom = 0;
        Vec2 cellsize{};
        Vec2 spacing{};
    };

    Ref<GridLayoutGroup> gridLayoutGroup;  // the grid on the same object when not set
    std::vector<AdjustGridLayoutGroupData> adjustDatas;

    void OnScreenChangedStart() override;
    // Authoring: one entry per ratio class, each holding the grid's current values.
    void GUIEditor() override;

  private:
    GridLayoutGroup* Grid();
};

}  // namespace tritile
