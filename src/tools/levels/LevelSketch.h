#pragma once
// One generated level: a stack of layers drawn from outlines, written out as a layout text.
//
//   LevelSketch("Pyramid", 6).Base(shapes::Rect(6, 6)).Layer(shapes::Everything()).Layer(...)
//
// The first layer takes every tile of its lattice (every other cell) whose centre lies in the outline. Each
// layer above shifts the lattice by a cell to the right and down (or not) and keeps the tiles that lie in its
// outline and rest fully on the layer below, so layers half-cover each other as in a heap of real tiles. The
// tile count is brought to a multiple of three by taking tiles off the top layer.
#include <string>
#include <vector>

#include "tools/levels/LevelShapes.h"

namespace tritile {

class LevelSketch {
  public:
    struct Tile {
        int row = 0;
        int column = 0;
        auto operator<=>(const Tile&) const = default;
    };

    LevelSketch(std::string name, int faces) : name_(std::move(name)), faces_(faces) {}

    // Lattice parities: 0 puts tiles on even cells, 1 on odd ones.
    LevelSketch& Base(const LevelShape& shape, int columnParity = 0, int rowParity = 0);
    // dx, dy: the shift from the layer below, 0 or 1 cell; a tile needs every tile it overlaps below.
    LevelSketch& Layer(const LevelShape& shape, int dx = 1, int dy = 1);
    LevelSketch& Layers(int count, const LevelShape& shape, int dx = 1, int dy = 1);

    const std::string& name() const { return name_; }
    int faces() const { return faces_; }
    void SetFaces(int faces) { faces_ = faces; }
    LevelSketch& Renamed(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    int TileCount() const;
    // The layers after the trim to a multiple of three, lowest first, tiles sorted.
    std::vector<std::vector<Tile>> Trimmed() const;
    std::string Text() const;

  private:
    struct Layout {
        std::vector<Tile> tiles;
        int columnParity = 0;
        int rowParity = 0;
    };

    std::string name_;
    int faces_;
    std::vector<Layout> layers_;
};

}  // namespace tritile
