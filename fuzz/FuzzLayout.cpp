// A level layout text as the game reads it: the one reading (ParseLayout), the board graph and the level
// catalogue. Beyond not crashing, the three must agree: a text the reading accepts builds a graph with one
// place per tile and symmetric neighbour lists, and the catalogue loads it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/BoardGraph.h"
#include "board/LayoutValidator.h"
#include "board/LevelNumber.h"
#include "board/ParseLayout.h"
#include "board/TileDataContainer.h"
#include "game/DataGameContainer.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/MemoryKeyValueStore.h"
#include "runtime/platform/MemoryTextLoader.h"

using namespace tritile;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool Holds(const std::vector<GridPosition*>& list, const GridPosition* place) {
    return std::find(list.begin(), list.end(), place) != list.end();
}

void CheckGraph(const BoardGraph& graph) {
    for (const GridPosition& p : graph) {
        for (const GridPosition* v : p.Left) Require(Holds(v->Right, &p) && v->Z == p.Z);
        for (const GridPosition* v : p.Right) Require(Holds(v->Left, &p) && v->Z == p.Z);
        for (const GridPosition* v : p.Bottom) Require(Holds(v->Top, &p) && v->Z == p.Z - 1);
        for (const GridPosition* v : p.Top) Require(Holds(v->Bottom, &p) && v->Z == p.Z + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // An optional file name before the first NUL byte; the rest is the text.
    const std::size_t nul = input.find('\0');
    const std::string name(nul == std::string_view::npos ? std::string_view("1") : input.substr(0, nul));
    const std::string text(nul == std::string_view::npos ? input : input.substr(nul + 1));

    const int faces = static_cast<int>(TileDataContainer::GameFaces().size());
    const ParsedLayout layout = ParseLayout(text, faces);
    const BoardGraph graph = BoardGraph::Build(text);
    CheckGraph(graph);
    if (layout.ok()) {
        Require(graph.ok() && graph.size() == static_cast<std::size_t>(layout.tiles));
        Require(layout.width > 0 && layout.height > 0 && layout.faceCount >= 1 && layout.faceCount <= faces);
    }
    (void)LayoutValidator::CheckNames({name, "1", name});

    MemoryKeyValueStore store;
    store.Set("Level_" + name, text);  // the stats read under the name, from the same bytes
    MemoryTextLoader texts;
    texts.Add("DataFile/Normal/" + name, text);
    texts.Add("DataFile/Daily/1", text);
    Scene scene(1);
    scene.log().SetSink([](LogLevel, std::string_view) {});
    scene.Provide<KeyValueStore>(&store);
    scene.Provide<TextLoader>(&texts);
    auto* catalogue = scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
    catalogue->Initialized();
    const bool first = LevelNumber(name) == 1;
    Require(catalogue->GetLevelsNormalData().size() == (layout.ok() && first ? 1u : 0u));
    Require(catalogue->GetLevelsDailyData().size() == (layout.ok() ? 1u : 0u));
    return 0;
}
