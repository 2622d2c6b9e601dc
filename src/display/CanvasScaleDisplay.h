#pragma once
// Keeps an interface root's scaler matched to the screen's shape: in portrait it follows the width, on a
// square or landscape screen the height, so a design made for tall phones never runs off a wide window.
#include "display/ScreenChangeHandler.h"
#include "runtime/core/Ref.h"

namespace tritile {

class CanvasScaler;

class CanvasScaleDisplay : public ScreenChangeHandler {
  public:
    Ref<CanvasScaler> canvasScale;  // the scaler on the same object when not set

    void OnScreenChangedStart() override;
};

}  // namespace tritile
