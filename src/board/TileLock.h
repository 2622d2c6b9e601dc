#pragma once
// The lock rule, asked by the tiles, the board graph and the bot alike: a tile can be picked while nothing of
// the layer above lies on it and at least one of its two sides is open.
namespace tritile {

class TileObj;

class TileLock {
  public:
    static constexpr bool IsFree(bool covered, bool leftTaken, bool rightTaken) {
        return !covered && (!leftTaken || !rightTaken);
    }
    // The tile as its neighbour lists see the board. `leaving`, when given, counts as gone already: whether
    // the pick of that tile would leave this one free.
    static bool IsFree(const TileObj& tile, const TileObj* leaving = nullptr);
};

}  // namespace tritile
