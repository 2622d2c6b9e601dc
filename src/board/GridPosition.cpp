#include "board/GridPosition.h"

#include <algorithm>

namespace tritile {

namespace {
bool AllHeld(const std::vector<GridPosition*>& places) {
    return std::all_of(places.begin(), places.end(),
                       [](const GridPosition* p) { return p->TileObj != nullptr; });
}
}  // namespace

void GridPosition::CheckEdge() {
    if (TileObj != nullptr) return;
    if (!AllHeld(Top)) return;
    if (AllHeld(Left) || AllHeld(Right)) isTileLocked = true;
}

}  // namespace tritile
