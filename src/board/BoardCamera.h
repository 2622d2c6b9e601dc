#pragma once
// What the board asks of the board camera: to follow the extent of the tiles it holds. The camera's fit
// provides it and registers itself under it; the board finds it in the scene's registry.
#include "board/GridBound.h"

namespace tritile {

class BoardCamera {
  public:
    // `gridBound`: the centres of the tiles on the board. `duration`: of the glide to them (0: at once).
    // `setCameraSize`: a level's tiles are in place, so a fit that is due may find the view's size.
    virtual void UpdateCameraCenterPoint(const GridBound& gridBound, float duration, bool setCameraSize) = 0;

  protected:
    ~BoardCamera() = default;
};

}  // namespace tritile
