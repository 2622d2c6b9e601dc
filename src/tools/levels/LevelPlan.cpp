#include "tools/levels/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "board/BoardGraph.h"
#include "board/TileDataContainer.h"
#include "board/TileLock.h"
#include "tools/levels/BoardSpan.h"
#include "tools/levels/LevelPictures.h"

namespace tritile {

using namespace shapes;

namespace {

// An outline at a size from 0 (small) to 1 (the board's full height).
struct Silhouette {
    std::string name;
    std::function<LevelShape(double size)> outline;
};

LevelShape Scaled(LevelShape shape, double k) {
    return [=](double x, double y) { return shape(x / k, y / k); };
}

std::vector<Silhouette> Silhouettes() {
    std::vector<Silhouette> all = {
        {"Square", [](double s) { return shapes::Rect(2 + 4 * s, 2 + 6 * s); }},
        {"Diamond", [](double s) { return Diamond(3 + 5 * s, 4 + 6 * s); }},
        {"Ring", [](double s) { return Ring(3 + 4 * s, 4 + 4 * s, 2 + s); }},
        {"Heart", [](double s) { return Heart(4 + 3 * s, 4 + 4 * s); }},
        {"Spiral", [](double s) { return Spiral(5 + 3 * s, 1.5 + s, 2.2); }},
        {"Flower", [](double s) { return Flower(4 + 4 * s, 5, 0.4); }},
        {"Bridge", [](double s) { return Arch(4 + 3 * s, 3 + 4 * s, 2 + 1.5 * s); }},
        {"Star", [](double s) { return Star(4.5 + 4 * s, 2 + 2 * s); }},
        {"Pyramid", [](double s) { return Triangle(4 + 3 * s, 4 + 4 * s); }},
        {"Butterfly", [](double s) { return Scaled(Butterfly(), 0.6 + 0.4 * s); }},
        {"Frame", [](double s) { return Frame(3 + 3 * s, 4 + 4 * s, 2); }},
        {"Hourglass", [](double s) { return Hourglass(3 + 3 * s, 4 + 4 * s, 1); }},
        {"Tower", [](double s) { return shapes::Rect(1 + 2 * s, 4 + 4 * s); }},
        {"Cross", [](double s) { return Cross(3 + 4 * s, 4 + 4 * s, 1 + s); }},
        {"Tree", [](double s) { return Tree(4 + 3 * s, 4 + 4 * s); }},
        {"Saltire", [](double s) { return Saltire(3 + 3 * s, 4 + 4 * s, 1.5); }},
        {"Crown", [](double s) { return Crown(4 + 3 * s, 4 + 4 * s); }},
        {"Twin Towers", [](double s) { return Twins(shapes::Rect(1, 4 + 4 * s), 3 + s); }},
        {"Moon Gate", [](double s) { return Ring(3 + 4 * s, 4 + 4 * s, 1.5 + 1.5 * s); }},
        {"Oval", [](double s) { return Ellipse(3 + 4 * s, 4 + 4 * s); }},
    };
    // Pictures between the outlines, so neighbours in the campaign differ in kind.
    const std::vector<LevelPicture>& pictures = LevelPictures();
    std::vector<Silhouette> mixed;
    for (std::size_t i = 0; i < std::max(all.size(), pictures.size()); ++i) {
        if (i < all.size()) mixed.push_back(all[i]);
        if (i < pictures.size()) {
            const LevelPicture& p = pictures[i];
            mixed.push_back(
                {p.name, [rows = p.rightHalf](double s) { return Scaled(Picture(rows), 0.6 + 0.4 * s); }});
        }
    }
    return mixed;
}

// How the layers rise: each half a tile in from the one below (a pyramid), straight up (a tower, whose
// tiles hide those below entirely), or both in turn.
enum class Stack { PYRAMID, TOWER, MIXED };

LevelSketch Stacked(const std::string& name, const LevelShape& base, int layers, Stack stack) {
    LevelSketch sketch(name, 3);
    sketch.Base(base);
    for (int layer = 1; layer < layers; ++layer) {
        const bool straight = stack == Stack::TOWER || (stack == Stack::MIXED && layer % 2 == 0);
        sketch.Layer(Everything(), straight ? 0 : 1, straight ? 0 : 1);
    }
    return sketch;
}

struct Shape {
    int tiles = 0, layers = 0, free = 0;
    bool fits = false;
};

Shape Measure(const LevelSketch& sketch) {
    const BoardGraph graph = BoardGraph::Build(sketch.Text());
    Shape shape;
    if (!graph.ok() || graph.empty()) return shape;
    int lowest = graph[0].Z, highest = lowest;
    for (const GridPosition& p : graph) {
        lowest = std::min(lowest, p.Z), highest = std::max(highest, p.Z);
        if (TileLock::IsFree(!p.Top.empty(), !p.Left.empty(), !p.Right.empty())) ++shape.free;
    }
    shape.tiles = static_cast<int>(graph.size());
    shape.layers = highest - lowest + 1;
    shape.fits = BoardSpan::Of(graph).Fits();
    return shape;
}

// What a level of the plan asks for.
struct Wish {
    std::size_t silhouette = 0;
    int tiles = 30;  // about
    int layers = 1;
    Stack stack = Stack::PYRAMID;
    double facesPerFree = 0.6;  // the main lever: faces dealt against the tiles free at the start
    // ... held back on small boards: at least this many tiles a face, as a face with a single triple is
    // all but luck to finish.
    double tilesPerFace = 3;
    double perLayer = 0.12;  // the share taken off for each layer past the fourth
    int mostFaces = 37;
    int easier = 0;  // faces taken off what the ratio asks
};

// Levels whose shape the bot found harder than their ratio says, lost in more than half the report's deals
// (thin arms of tall heaps: letters, saltires, frames): dealt with two faces fewer.
const std::set<int> kLostOften = {97, 163, 164, 167, 191, 194};
const std::set<int> kDailyLostOften = {34, 47};

// The wish made real: of the sizes, heights and ways of stacking that fit a phone, the one nearest the tiles
// and layers wished for, the wished stacking preferred; then the faces.
LevelSketch Make(const std::vector<Silhouette>& silhouettes, const Wish& wish) {
    const Silhouette& look = silhouettes[wish.silhouette % silhouettes.size()];
    std::optional<LevelSketch> best;
    Shape bestShape;
    double bestSize = 0, bestCost = 1e9;
    for (const Stack stack : {Stack::PYRAMID, Stack::TOWER, Stack::MIXED}) {
        for (int layers = std::max(1, wish.layers - 1); layers <= std::min(8, wish.layers + 1); ++layers) {
            for (int step = 0; step <= 32; ++step) {
                const double size = step * 0.05;
                LevelSketch sketch = Stacked(look.name, look.outline(size), layers, stack);
                const int tiles = sketch.TileCount();
                const double cost = 100.0 * std::abs(tiles - wish.tiles) / wish.tiles +
                                    8.0 * std::abs(layers - wish.layers) + (stack == wish.stack ? 0 : 10);
                if (tiles < 9 || cost >= bestCost) continue;
                const Shape shape = Measure(sketch);
                if (!shape.fits) continue;
                best = sketch, bestShape = shape, bestSize = size, bestCost = cost;
            }
        }
    }
    if (!best) best = Stacked(look.name, look.outline(0), 1, Stack::PYRAMID), bestShape = Measure(*best);
    const std::string name = (bestSize < 0.3 ? "Little " : bestSize > 1.0 ? "Great " : "") + look.name;
    LevelSketch sketch = *best;
    sketch.Renamed(name);
    // Deep heaps hide more: fewer faces for each layer past the fourth.
    const double perFree = wish.facesPerFree / (1 + wish.perLayer * std::max(0, bestShape.layers - 4));
    const int faces = static_cast<int>(
        std::lround(std::min(bestShape.free * perFree, std::floor(bestShape.tiles / wish.tilesPerFace))));
    sketch.SetFaces(
        std::clamp(faces - wish.easier, 3, std::max(3, std::min(wish.mostFaces, bestShape.tiles / 3))));
    return sketch;
}

int FaceCount() {
    return static_cast<int>(TileDataContainer::GameFaces().size());
}

}  // namespace

std::vector<LevelSketch> LevelPlan::Normal() {
    const LevelShape kAll = Everything();
    std::vector<LevelSketch> levels;
    // The guided first level, then the two the first booster introductions follow: as they always were ...
    levels.emplace_back("First Steps", 3).Base(shapes::Rect(2, 2));
    levels.emplace_back("Diamond", 4).Base(Diamond(4, 6)).Layer(kAll);
    levels.emplace_back("Little Stack", 4).Base(shapes::Rect(4, 2)).Layer(kAll);
    // ... and the levels up to the last introduction, at 7, which the new player's scenario plays through.
    levels.emplace_back("Ring", 5).Base(Ring(6, 7, 3)).Layer(kAll);
    levels.emplace_back("Little Heart", 5).Base(Heart(5, 5)).Layer(kAll);
    levels.emplace_back("Gem", 6).Base(Diamond(6, 6)).Layer(kAll);
    levels.emplace_back("Saltire", 7).Base(Union(Saltire(6, 8, 2), shapes::Rect(6, 1))).Layers(4, kAll);

    const std::vector<Silhouette> silhouettes = Silhouettes();
    for (int n = 8; n <= NORMAL_COUNT; ++n) {
        const double t = (n - 4) / static_cast<double>(NORMAL_COUNT - 4);  // along the campaign, 0 to 1
        const bool hard = n % 10 == 0, breather = !hard && n % 5 == 0;
        Wish wish;
        wish.silhouette = static_cast<std::size_t>(n - 4) * 7;
        wish.tiles = static_cast<int>((18 + 260 * std::pow(t, 0.8)) * (hard ? 1.15 : breather ? 0.6 : 1.0));
        const int height = 1 + static_cast<int>(std::lround(t * 6)) + n % 2;
        wish.layers = std::clamp(hard ? height + 2 : breather ? height - 1 : height, 1, n <= 20 ? 3 : 8);
        wish.stack = n <= 20 || wish.layers < 3 ? Stack::PYRAMID : static_cast<Stack>(n % 3);
        // The bot wins nearly every deal below about 0.7 faces a free tile, three in four at 0.9 and one in
        // three at 1.1: so the campaign walks from 0.68 to 0.92, a breather steps back a fifth and a hard
        // level forward (it is higher too). Heaps of seven and eight layers were lost twice as often as
        // those of five at one ratio, and boards of under ten tiles a face more often still: both held back.
        const double along = std::max(0, n - 20) / static_cast<double>(NORMAL_COUNT - 20);
        const double ratio = n <= 20 ? 0.55 : 0.68 + 0.24 * along;
        wish.facesPerFree = hard ? ratio + 0.08 : breather ? ratio * 0.8 : ratio;
        wish.perLayer = n <= 20 ? 0 : 0.06;
        if (n > 20) wish.tilesPerFace = 9;
        wish.mostFaces = std::min(FaceCount(), 4 + n / 3);  // new faces come in a few at a time
        if (kLostOften.contains(n)) wish.easier = 2;
        levels.push_back(Make(silhouettes, wish));
    }
    return levels;
}

std::vector<LevelSketch> LevelPlan::Daily() {
    const std::vector<Silhouette> silhouettes = Silhouettes();
    std::vector<LevelSketch> levels;
    for (int d = 1; d <= DAILY_COUNT; ++d) {
        Wish wish;
        wish.silhouette = static_cast<std::size_t>(d) * 11 + 3;
        wish.tiles = 45 + 9 * ((d * 37) % 10);
        wish.layers = 2 + (d * 5) % 4;
        wish.stack = static_cast<Stack>(d % 3);
        // Middling: the bot's first runs lost most deals of small boards with a face or two a triple.
        wish.facesPerFree = 0.74;
        wish.tilesPerFace = 8;
        wish.perLayer = 0.06;
        wish.mostFaces = FaceCount();
        if (kDailyLostOften.contains(d)) wish.easier = 2;
        levels.push_back(Make(silhouettes, wish));
    }
    return levels;
}

}  // namespace tritile
