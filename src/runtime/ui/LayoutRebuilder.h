#pragma once
// Applies every layout group and size fitter in a tree: for each axis, horizontal first (heights may depend
// on widths, as wrapped text does), group sizes are computed from the deepest objects up, then set from the
// top down. Canvases call it for their tree once a frame, in the late stage.
namespace tritile {

class GameObject;

void ApplyLayout(GameObject& root);

}  // namespace tritile
