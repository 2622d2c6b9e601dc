#pragma once
// Scales a grid's cells to a rectangle's width while the screen settles after a change: the scale is that
// width over the grid's cell width, every child takes it as its local scale and the spacing grows with it.
// The spacing is worked out from the grid's own spacing, kept when the component starts, rather than from
// the last one, which would compound over the update notifications of a change.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

namespace tritile {

class DeviceScreenChanged;
class GridLayoutGroup;

class GridLayoutGroupSupportDisplay : public Component {
  public:
    Ref<GameObject> rectCaculator;     // the rectangle whose width the cells follow
    Ref<GridLayoutGroup> layoutGroup;  // the grid on the same object when not set
    float scale = 1;

    void OnScreenChangedUpdate();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<DeviceScreenChanged> watcher_;
    int subscription_ = 0;
    Vec2 baseSpacing_{};
};

}  // namespace tritile
