#pragma once
// The board graph as JSON, for designers and for other tools: one object per place in creation order, the
// neighbour lists as indices into that array.
#include <nlohmann/json.hpp>

#include "board/BoardGraph.h"

namespace tritile {

class GraphJson {
  public:
    static nlohmann::ordered_json ToJson(const BoardGraph& graph);
    // One place a line, so a layout's graph reads (and diffs) line by line.
    static std::string Dump(const BoardGraph& graph);
};

}  // namespace tritile
