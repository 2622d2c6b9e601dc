#include "board/GridPosition.h"

#include <algorithm>

#include "board/TileLock.h"

namespace tritile {

namespace {
bool AllHeld(const std::vector<GridPosition*>& places) {
    return std::all_of(places.begin(), places.end(),
                       [](const GridPosition* p) { return p->TileObj != nullptr; });
}
}  // namespace

void GridPosition::CheckEdge() {
    if (TileObj != nullptr) return;
    // Here a place that holds a tile counts as gone; on a fresh graph none does.
    if (TileLock::IsFree(!AllHeld(Top), !AllHeld(Left), !AllHeld(Right))) isTileLocked = true;
}

}  // namespace tritile
