/*
 * Reduces a tile's neighbour lists to the three flags the lock rule takes.
 */
#include "board/TileLock.h"

#include <algorithm>
#include <vector>

#include "board/TileObj.h"

namespace tritile {

bool TileLock::IsFree(const TileObj& tile, const TileObj* leaving) {
    auto taken = [leaving](const std::vector<TileObj*>& tiles) {
        // A side holding only `leaving` counts as open.
        return std::any_of(tiles.begin(), tiles.end(), [leaving](const TileObj* t) { return t != leaving; });
    };
    return IsFree(taken(tile.Top), taken(tile.Left), taken(tile.Right));
}

}  // namespace tritile
