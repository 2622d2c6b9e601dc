// The dealt board drawn by the real renderer with the real faces, saved as a PNG into the build tree to be
// looked at (board_heap.png), and checked where the eye would look: every tile drawn, blocked ones
// evenly darker, the emoji still standing out on a blocked face.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/WorldLayer.h"
#include "tools/levels/LevelSketch.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A heap of eight layers over a full block, twenty faces: its top has no side neighbours.
std::string Heap() {
    using namespace shapes;
    return LevelSketch("Grand Heap", 20)
        .Base(shapes::Rect(6, 8))
        .Layer(Everything())
        .Layer(Everything(), 0, 0)
        .Layer(Everything())
        .Layer(Everything(), 0, 0)
        .Layers(3, Everything())
        .Text();
}

float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

}  // namespace

TEST(BoardPicture, EveryTileIsDrawnAndBlockedOnesAreEvenlyDarkerButReadable) {
    std::unique_ptr<SdlContext> sdl;
    FontLibrary fonts;
    try {
        sdl = std::make_unique<SdlContext>();
        fonts.Emoji();
    } catch (const SdlError& e) {
        GTEST_SKIP() << e.what();
    }
    OffscreenBackend backend(fonts, 1080, 1920);
    PlayTable table;
    table.scene.Provide<FontLibrary>(&fonts);
    LayerStack layers(table.scene);
    WorldLayer world(table.scene);

    table.StartLevel(Heap());
    table.Settle();
    // Frame the board as the camera fit will: its centre, tiles and tray with a margin.
    const GridBound& box = table.playing->gridBound;
    const float height = std::max(box.maxY - box.minY, (box.maxX - box.minX) * 1920 / 1080) + 1.4f;
    table.camera->orthographicSize = height / 2;
    table.camera->gameObject()->SetPosition({(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2 - 0.5f, 0});
    table.tray->SetPosition({(box.minX + box.maxX) / 2, box.minY - 1.3f, 0});
    table.Tap(table.playing->tilesCanClick.front());
    table.Advance(0.5f);
    // The top of this heap has no side neighbours, so every uncovered tile is free: give every other one
    // the blocked tint to compare them side by side.
    std::vector<const TileObj*> open, tinted;
    bool tint = false;
    for (TileObj* t : table.playing->tilesOnLevel) {
        if (!t->TablePositionValue()->Top.empty()) continue;
        if (tint) t->VisibleFadeObj(true);
        (tint ? tinted : open).push_back(t);
        tint = !tint;
    }
    table.Frame();

    backend.BeginFrame();
    layers.RenderFrame(backend.target());
    backend.SavePng("board_heap.png");
    EXPECT_TRUE(std::filesystem::exists("board_heap.png"));

    // The face's top band of an uncovered tile: nothing draws over it.
    const Color background = table.camera->backgroundColor;
    auto faceBrightness = [&](const std::vector<const TileObj*>& tiles) {
        float sum = 0;
        for (const TileObj* t : tiles) {
            const Vec2 at = table.camera->WorldToScreenPoint(t->GetOriginPosition() + Vec3{0, 0.24f, 0});
            const float b = Brightness(backend.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y)));
            EXPECT_GT(std::abs(b - Brightness(background)), 0.2f) << t->gameObject()->name;  // drawn
            sum += b;
        }
        return sum / static_cast<float>(std::max<std::size_t>(tiles.size(), 1));
    };
    ASSERT_GT(tinted.size(), 2u);
    const float freeFace = faceBrightness(open), blockedFace = faceBrightness(tinted);
    EXPECT_NEAR(blockedFace / freeFace, 0.7f, 0.05f);  // the grey tint darkens the whole piece
    EXPECT_GT(blockedFace, 0.55f);                     // and leaves the face light behind the emoji
}
