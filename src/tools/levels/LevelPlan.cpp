#include "tools/levels/LevelPlan.h"

#include <algorithm>

namespace tritile {

using namespace shapes;

std::vector<LevelSketch> LevelPlan::Normal() {
    const LevelShape kAll = Everything();
    std::vector<LevelSketch> levels;
    auto add = [&](const char* name, int faces) -> LevelSketch& { return levels.emplace_back(name, faces); };

    add("First Steps", 3).Base(Rect(2, 2));
    add("Little Stack", 3).Base(Rect(4, 2)).Layer(kAll);
    add("Diamond", 4).Base(Diamond(4, 6)).Layer(kAll);
    add("Two Towers", 4).Base(Twins(Rect(2, 6), 4)).Layer(kAll);
    add("Plus", 5).Base(Cross(6, 6, 2)).Layer(kAll).Layer(kAll);
    add("Pyramid", 5).Base(Rect(6, 4)).Layers(2, kAll);
    add("Ring", 6).Base(Ring(6, 7, 3)).Layer(kAll);
    add("Heart", 6).Base(Heart(7, 7)).Layers(2, kAll);
    add("Hourglass", 7).Base(Hourglass(6, 8, 1)).Layers(2, kAll);
    add("Flower", 7).Base(Flower(8, 5, 0.45)).Layers(3, kAll);
    add("Stairs", 8).Base(Rect(6, 8)).Layer(Rect(4, 8), 0, 0).Layer(Rect(2, 8), 0, 0).Layer(Rect(0, 8), 0, 0);
    add("Butterfly", 8).Base(Butterfly()).Layers(2, kAll);
    add("Cross Roads", 9).Base(Union(Cross(7, 8, 3), Diamond(6, 6))).Layers(3, kAll);
    add("Tree", 9).Base(Tree(7, 8)).Layers(3, kAll);
    add("Star", 10).Base(Star(8.5, 4)).Layers(3, kAll);
    add("Gem", 10).Base(Diamond(6, 6)).Layer(kAll);
    add("Big Pyramid", 11).Base(Rect(6, 8)).Layers(4, kAll);
    add("Crown", 11).Base(Crown(7, 8)).Layers(3, kAll);
    add("Double Heart", 12).Base(Heart(7, 7)).Layers(2, kAll).Layer(kAll, 0, 0).Layer(kAll);
    add("Saltire", 12).Base(Union(Saltire(6, 8, 2), Rect(6, 1))).Layers(4, kAll);
    add("Battlements", 13)
        .Base(Minus(Rect(6, 8), Twins(MovedDown(Rect(1, 1), -8), 3)))
        .Layers(2, kAll)
        .Layers(3, kAll, 0, 0);
    add("Blossom", 14).Base(Flower(8, 6, 0.35)).Layers(3, kAll).Layers(2, kAll, 0, 0);
    add("Moth", 15).Base(Butterfly()).Layer(kAll).Layer(kAll, 0, 0).Layers(3, kAll);
    add("Ziggurat", 16).Base(Rect(6, 8)).Layer(Rect(6, 7), 0, 0).Layer(Rect(4, 6), 0, 0).Layers(3, kAll);
    add("Little Heart", 16).Base(Heart(5, 5)).Layer(kAll);
    add("Great Heart", 17).Base(Heart(7, 8)).Layers(3, kAll).Layers(3, kAll, 0, 0);
    add("Castle", 18).Base(Rect(6, 8)).Layer(kAll).Layers(2, Frame(5, 7, 2), 0, 0).Layers(3, kAll);
    add("Great Flower", 18).Base(Flower(8, 5, 0.3)).Layers(3, kAll).Layers(3, kAll, 0, 0).Layer(kAll);
    add("Mountain", 19).Base(Intersect(Rect(6, 8), Diamond(11, 13))).Layers(3, kAll).Layers(4, kAll, 0, 0);
    add("Grand Heap", 20)
        .Base(Rect(6, 8))
        .Layer(kAll)
        .Layer(kAll, 0, 0)
        .Layer(kAll)
        .Layer(kAll, 0, 0)
        .Layers(3, kAll);

    // The campaign grows with the heap: smallest first, the faces rising from 3 to 20 along it.
    std::stable_sort(levels.begin(), levels.end(), [](const LevelSketch& a, const LevelSketch& b) {
        return a.TileCount() < b.TileCount();
    });
    const int last = static_cast<int>(levels.size()) - 1;
    for (int i = 0; i <= last; ++i)
        levels[static_cast<std::size_t>(i)].SetFaces(3 + (17 * i + last / 2) / last);
    return levels;
}

std::vector<LevelSketch> LevelPlan::Daily() {
    const LevelShape kAll = Everything();
    std::vector<LevelSketch> levels;
    auto add = [&](const char* name, int faces) -> LevelSketch& { return levels.emplace_back(name, faces); };

    add("Monday Square", 6).Base(Rect(6, 6)).Layer(kAll);
    add("Kite", 6).Base(Diamond(6, 8)).Layers(2, kAll);
    add("Lantern", 7).Base(Ellipse(6, 8)).Layers(2, kAll);
    add("Twin Peaks", 7).Base(Twins(Triangle(2, 6), 4)).Layers(2, kAll);
    add("Sweetheart", 8).Base(Heart(7, 7)).Layers(2, kAll);
    add("Daisy", 8).Base(Flower(8, 5, 0.45)).Layers(2, kAll);
    add("Compass", 8).Base(Star(8.5, 3.5)).Layers(2, kAll);
    add("Window", 9).Base(Frame(6, 8, 3)).Layer(kAll).Layer(Cross(6, 8, 1), 0, 0);
    add("Bow Tie", 9).Base(Hourglass(6, 6, 1)).Layers(3, kAll);
    add("Wings", 9).Base(Butterfly()).Layers(2, kAll);
    add("Pine", 10).Base(Tree(7, 8)).Layers(2, kAll);
    add("Signpost", 10).Base(Cross(6, 8, 2)).Layers(3, kAll, 0, 0);
    add("Ripple", 10).Base(Ring(6, 8, 3)).Layer(kAll).Layer(kAll, 0, 0);
    add("Tiara", 11).Base(Crown(7, 8)).Layers(2, kAll);
    add("Step Well", 11).Base(Rect(6, 8)).Layer(Frame(6, 8, 4), 0, 0).Layer(Frame(6, 8, 2), 0, 0);
    add("Crossing", 11).Base(Union(Saltire(6, 8, 2), Rect(1, 8))).Layers(3, kAll);
    add("Beacon", 12).Base(Diamond(6, 8)).Layers(2, kAll).Layers(2, kAll, 0, 0);
    add("Pillars", 12).Base(Twins(Ellipse(3, 7), 3.5)).Layers(2, kAll);
    add("Love Letter", 12).Base(Union(Heart(7, 7), Rect(7, 1))).Layers(3, kAll);
    add("Carousel", 13).Base(Ellipse(7, 8)).Layer(Ring(6, 7, 2)).Layers(2, kAll, 0, 0);
    add("Sunflower", 13).Base(Flower(7.5, 8, 0.3)).Layers(3, kAll);
    add("Arrowhead", 13).Base(Triangle(6, 8)).Layers(3, kAll);
    add("Fortress", 14).Base(Rect(6, 8)).Layer(Frame(5, 7, 2)).Layer(kAll, 0, 0).Layer(kAll);
    add("Swallowtail", 14).Base(Butterfly()).Layers(2, kAll).Layer(kAll, 0, 0);
    add("Starlight", 14).Base(Union(Star(8.5, 4.5), Ellipse(4, 4))).Layers(3, kAll);
    add("Terraces", 15)
        .Base(Rect(6, 8))
        .Layer(Rect(6, 6), 0, 0)
        .Layer(Rect(6, 4), 0, 0)
        .Layer(Rect(6, 2), 0, 0);
    add("Keyhole", 15)
        .Base(Minus(Ellipse(7, 8), Union(Ellipse(2, 2), MovedDown(Rect(1, 3), 3))))
        .Layers(2, kAll);
    add("Chapel", 15).Base(Union(Triangle(6, 8), Rect(4, 8))).Layers(3, kAll).Layer(kAll, 0, 0);
    add("Trophy", 16)
        .Base(Union(MovedDown(Twins(Ellipse(3.5, 3.5), 3.5), -3), MovedDown(Triangle(4, 4), 4)))
        .Layers(3, kAll);
    add("Heart of Gold", 16).Base(Heart(7, 8)).Layers(3, kAll).Layers(2, kAll, 0, 0);
    add("Month's End", 16).Base(Rect(6, 8)).Layers(3, kAll).Layers(2, kAll, 0, 0);
    return levels;
}

}  // namespace tritile
