// Building the board graph of the densest valid layouts: eight layer lines, each packed with tiles.
#include <benchmark/benchmark.h>

#include <string>

#include "board/BoardGraph.h"

using namespace tritile;

namespace {

// Tiles on every other row and column from (rowStart, columnStart): the most one layer holds without overlap.
std::string PackedLayer(int rowStart, int columnStart) {
    std::string line(BoardGraph::LAYER_LENGTH, '0');
    for (int row = rowStart; row < BoardGraph::GRID_WIDTH; row += 2)
        for (int column = columnStart; column < BoardGraph::GRID_HEIGHT; column += 2)
            line[static_cast<std::size_t>(row * BoardGraph::GRID_HEIGHT + column)] = '1';
    return line;
}

// stagger: odd layers shifted a cell right and down, so each tile rests on four (fewer tiles, more links).
std::string DenseLayout(bool stagger) {
    std::string text = "dense\n9\n10\n20\n";
    for (int layer = 0; layer < 8; ++layer) {
        const int offset = stagger ? layer % 2 : 0;
        text += PackedLayer(offset, offset) + "\n";
    }
    return text;
}

void BuildGraph(benchmark::State& state, bool stagger) {
    const std::string text = DenseLayout(stagger);
    std::size_t places = 0;
    for (auto _ : state) {
        BoardGraph graph = BoardGraph::Build(text);
        places = graph.size();
        benchmark::DoNotOptimize(graph);
    }
    state.counters["places"] = static_cast<double>(places);
}

void BM_BuildGraphStacked(benchmark::State& state) {
    BuildGraph(state, false);  // 8 x 90 = 720 places
}
void BM_BuildGraphStaggered(benchmark::State& state) {
    BuildGraph(state, true);  // 4 x 90 + 4 x 72 = 648 places, 4 links down each
}

}  // namespace

BENCHMARK(BM_BuildGraphStacked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildGraphStaggered)->Unit(benchmark::kMicrosecond);
