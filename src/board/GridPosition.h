#pragma once
// One tile place of the board graph. The graph that made it owns it; the neighbour lists point at places of
// the same graph, and every relation is stored on both sides.
#include <vector>

#include "runtime/core/Math.h"

namespace tritile {

class TileObj;

class GridPosition {
  public:
    GridPosition() = default;
    // Neighbours hold the address of this place, so it must never be copied or moved.
    GridPosition(const GridPosition&) = delete;
    GridPosition& operator=(const GridPosition&) = delete;

    int Layer = 0;                        // the layer line's index minus 2: the first layer line is layer 2
    Vec3 position;                        // world position of the piece while it lies on the board
    tritile::TileObj* TileObj = nullptr;  // the piece dealt here; none while the graph is built
    std::vector<GridPosition*> Left;      // side neighbours, same layer
    std::vector<GridPosition*> Right;     // side neighbours, same layer
    std::vector<GridPosition*> Bottom;    // places of the layer directly below that this one overlaps
    std::vector<GridPosition*> Top;       // places of the layer directly above that overlap this one
    bool isTileLocked = false;
    int X = 0;  // column of the upper-left cell, 0-16
    int Y = 0;  // row of the upper-left cell, 0-18, 0 = top
    int Z = 0;  // the layer line's index; neighbour tests compare it
    int sorting = 0;

    // Marks the place when it is empty, nothing empty lies on it and one of its sides is clear. On a fresh
    // graph that picks the places whose tiles are free from the start, which the deal serves first.
    void CheckEdge();
};

}  // namespace tritile
