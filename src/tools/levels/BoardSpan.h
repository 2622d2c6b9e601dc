#pragma once
// How much of the screen a board takes, in world units, counting each higher layer's drawing shift. Tiles
// are 0.66 wide; boards within the limits keep them finger-sized on a phone in portrait.
#include "board/BoardGraph.h"

namespace tritile {

struct BoardSpan {
    static constexpr float MAX_ACROSS = 5.5f;
    static constexpr float MAX_DOWN = 6.5f;

    float across = 0;
    float down = 0;

    static BoardSpan Of(const BoardGraph& graph);
    bool Fits() const { return across <= MAX_ACROSS + 1e-4f && down <= MAX_DOWN + 1e-4f; }
};

}  // namespace tritile
