/*
 * Copies padding, cell size and spacing between a grid and a list of per-class entries: from the
 * entries that match the screen's ratio into the grid at run time, and from the grid into a fresh
 * list when authoring. Both directions find the grid through one lookup and do nothing without it.
 */
#include "display/SmartGridLayoutGroup.h"

#include "display/RatioResolution.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/GridLayoutGroup.h"

namespace tritile {

GridLayoutGroup* SmartGridLayoutGroup::Grid() {
    if (!gridLayoutGroup) gridLayoutGroup = gameObject()->GetComponent<GridLayoutGroup>();
    return gridLayoutGroup.get();
}

void SmartGridLayoutGroup::OnScreenChangedStart() {
    GridLayoutGroup* grid = Grid();
    if (!grid) return;
    const float ratio = RatioResolution::GetResolution(scene());
    for (const AdjustGridLayoutGroupData& data : adjustDatas) {
        // When no entry matches, the grid keeps the values it already has.
        if (!data.Matches(ratio)) continue;
        grid->padding = {static_cast<float>(data.left), static_cast<float>(data.right),
                         static_cast<float>(data.top), static_cast<float>(data.bottom)};
        grid->cellSize = data.cellsize;
        grid->spacing = data.spacing;
    }
}

void SmartGridLayoutGroup::GUIEditor() {
    GridLayoutGroup* grid = Grid();
    if (!grid) return;
    AdjustGridLayoutGroupData values;
    // The casts drop fractions: a padding of 7.5 is stored as 7.
    values.left = static_cast<int>(grid->padding.left), values.right = static_cast<int>(grid->padding.right);
    values.top = static_cast<int>(grid->padding.top), values.bottom = static_cast<int>(grid->padding.bottom);
    values.cellsize = grid->cellSize;
    values.spacing = grid->spacing;
    adjustDatas = AdjustData::PerClass(values);
}

}  // namespace tritile
