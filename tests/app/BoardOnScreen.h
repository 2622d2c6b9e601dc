#pragma once
// Where the board camera shows the board: a tile's size in the interface's canvas units and the boxes of the
// level's tiles on screen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/PlayingManager.h"
#include "board/TilePieceTemplate.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"

namespace tritile::test {

inline float TilePixels(const Scene& scene) {
    return TilePieceTemplate::kTileSize * scene.mainCamera()->PixelsPerUnit();
}

// Canvas units of the game's interface (whose "Screens" layer the scene holds).
inline float TileCanvasUnits(const Scene& scene) {
    const Canvas* canvas = Canvas::Of(*scene.FindObject("Screens"))->rootCanvas();
    return TilePixels(scene) / canvas->scaleFactor();
}

// The screen boxes of the tiles of the level's board graph, y from the top.
inline std::vector<Rect> TileBoxes(Scene& scene) {
    std::vector<Rect> boxes;
    const Camera* camera = scene.mainCamera();
    const float half = TilePieceTemplate::kTileSize / 2;
    for (const GridPosition& place : PlayingManager::Instance(scene)->TPList) {
        const Vec2 a = camera->WorldToScreenPoint(place.position + Vec3{-half, half, 0});
        const Vec2 b = camera->WorldToScreenPoint(place.position + Vec3{half, -half, 0});
        boxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    return boxes;
}

}  // namespace tritile::test
