#pragma once
// Outlines for the level generator. A shape answers whether a tile centre lies inside it; coordinates are in
// half-tile cells from the board's middle, x to the right and y down. The generator only ever asks about the
// right half (x >= 0) and mirrors it, so every board is symmetric whatever the shape.
#include <functional>
#include <string>
#include <vector>

namespace tritile {

using LevelShape = std::function<bool(double x, double y)>;

namespace shapes {

LevelShape Everything();
LevelShape Rect(double halfWidth, double halfHeight);
LevelShape Ellipse(double halfWidth, double halfHeight);
LevelShape Diamond(double halfWidth, double halfHeight);
LevelShape Ring(double halfWidth, double halfHeight, double thickness);
LevelShape Frame(double halfWidth, double halfHeight, double thickness);
LevelShape Cross(double halfWidth, double halfHeight, double halfBar);
LevelShape Saltire(double halfWidth, double halfHeight, double halfBar);  // an X
LevelShape Triangle(double halfWidth, double halfHeight);                 // apex up
LevelShape Hourglass(double halfWidth, double halfHeight, double waist);
LevelShape Heart(double halfWidth, double halfHeight);
LevelShape Flower(double radius, int petals, double depth);
LevelShape Star(double outer, double inner);
LevelShape Butterfly();
// The right half of a picture at tile size, one string a row from the top, the middle column first; "#" is a
// tile. Meant for a base layer on even cells.
LevelShape Picture(std::vector<std::string> rightHalf);
LevelShape Tree(double halfWidth, double halfHeight);
// A band winding out from the middle, `turns` times round, mirrored into a pair of spirals.
LevelShape Spiral(double radius, double turns, double thickness);
// A block with a round opening cut up from its foot: a bridge's arch.
LevelShape Arch(double halfWidth, double halfHeight, double opening);
LevelShape Crown(double halfWidth, double halfHeight);

LevelShape Union(LevelShape a, LevelShape b);
LevelShape Minus(LevelShape a, LevelShape b);
LevelShape Intersect(LevelShape a, LevelShape b);
LevelShape MovedDown(LevelShape shape, double dy);
LevelShape Twins(LevelShape shape, double dx);  // the shape moved dx to the right, and its mirror
LevelShape Rows(double halfWidth, double halfHeight, int period);  // bands of rows

}  // namespace shapes
}  // namespace tritile
