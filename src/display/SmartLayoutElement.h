#pragma once
// Gives a layout element its minimum sizes by the screen's ratio class, at start and on every screen change.
// With several matching entries the last one wins.
#include <vector>

#include "display/AdjustData.h"
#include "display/ScreenChangeHandler.h"
#include "runtime/core/Ref.h"

namespace tritile {

class LayoutElement;

class SmartLayoutElement : public ScreenChangeHandler {
  public:
    struct AdjustLayoutElementData : AdjustData {
        float minWidth = 0, minHeight = 0;
    };

    Ref<LayoutElement> layoutElement;  // the element on the same object when not set
    std::vector<AdjustLayoutElementData> layoutElementDatas;

    void OnScreenChangedStart() override;
    // Authoring: one entry per ratio class, each holding the element's current minimum sizes.
    void GUIEditor() override;

  private:
    LayoutElement* Element();
};

}  // namespace tritile
