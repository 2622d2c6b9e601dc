#pragma once
// Per-class layout values for one layout component, in four records: a normal phone, a tall one (ratio
// above 2), one of exactly 2, a tablet. At start (and every frame while `isUpdate` is set) it writes the
// record of the screen's class into the layout element, row or column, or grid on its object, unless that
// record keeps the component's own values.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace tritile {

enum class LayoutSupportType : int {
    LayoutElement = 0,
    HorizontalOrVerticalLayoutGroup = 1,
    GirdLayOutGroup = 2
};

class LayoutSupportDisplay : public Component {
  public:
    struct LayoutValue {
        float minWidth = 0, minHeight = 0;
        bool useDefaultValue = true;
        bool useRateRect = false;  // the minimum sizes are `rectTarget`'s divided by these
    };
    struct HorizontalOrVerticalLayoutValue {
        int left = 0, right = 0, top = 0, bottom = 0;
        float spacing = 0;
        bool useDefaultValue = true;
    };
    struct GridLayoutGroupValue {
        int left = 0, right = 0, top = 0, bottom = 0;
        Vec2 cellsize{}, spacing{};
        bool useDefaultValue = true;
    };
    enum class RatioClass { Normal, Large2, Equal2, Tablet };

    LayoutSupportType layoutSupportType = LayoutSupportType::LayoutElement;
    Ref<GameObject> rectTarget;
    LayoutValue layoutNormalRatio, layoutLarge2Ratio, layoutEqual2Ratio, layoutTabletRatio;
    HorizontalOrVerticalLayoutValue layoutGroupNormalRatio, layoutGroupLarge2Ratio, layoutGroupEqual2Ratio,
        layoutGroupTabletRatio;
    GridLayoutGroupValue gridLayoutGroupNormalRatio, gridLayoutGroupLarge2Ratio, gridLayoutGroupEqual2Ratio,
        gridLayoutGroupTabletRatio;
    bool isUpdate = false;

    static RatioClass ClassOf(float ratio);
    void Apply();

  protected:
    void Start() override { Apply(); }
    void Update() override {
        if (isUpdate) Apply();
    }
};

}  // namespace tritile
