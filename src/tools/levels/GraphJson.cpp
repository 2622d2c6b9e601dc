/*
 * Turns a board graph into JSON text. ToJson walks the places in the graph's own order and builds
 * one object for each, its keys kept in the order they are set, and Dump lays that array out with
 * one object a line. Neighbour pointers become indices through the graph.
 */
#include "tools/levels/GraphJson.h"

#include <cmath>

namespace tritile {

namespace {

// Positions are sums of 0.33 and 0.06 steps in floats; five decimals drop the float noise (2.92, not
// 2.9200000762939453) and keep every real difference.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1e5) / 1e5 + 0.0;  // + 0.0 turns -0 into 0
}

nlohmann::ordered_json Indices(const BoardGraph& graph, const std::vector<GridPosition*>& places) {
    // Started as an explicit array: a default json value is null, so a place without neighbours
    // would print null instead of [].
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const GridPosition* p : places) out.push_back(graph.IndexOf(*p));
    return out;
}

}  // namespace

nlohmann::ordered_json GraphJson::ToJson(const BoardGraph& graph) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const GridPosition& p : graph) {
        nlohmann::ordered_json place;
        place["Layer"] = p.Layer;
        place["position"] = {Rounded(p.position.x), Rounded(p.position.y), Rounded(p.position.z)};
        place["X"] = p.X;
        place["Y"] = p.Y;
        place["Z"] = p.Z;
        place["sorting"] = p.sorting;
        place["isTileLocked"] = p.isTileLocked;
        place["Left"] = Indices(graph, p.Left);
        place["Right"] = Indices(graph, p.Right);
        place["Bottom"] = Indices(graph, p.Bottom);
        place["Top"] = Indices(graph, p.Top);
        out.push_back(std::move(place));
    }
    return out;
}

std::string GraphJson::Dump(const BoardGraph& graph) {
    const nlohmann::ordered_json places = ToJson(graph);
    // Without this an empty board would come out as two brackets on separate lines.
    if (places.empty()) return "[]\n";
    std::string text = "[\n";
    for (std::size_t i = 0; i < places.size(); ++i)
        text += "  " + places[i].dump() + (i + 1 < places.size() ? ",\n" : "\n");
    return text + "]\n";
}

}  // namespace tritile
