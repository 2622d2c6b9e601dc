// The dealt board drawn by the real renderer with the real faces, saved as PNGs into the build tree to be
// looked at (board_heap.png; board_usual_1080x1920.png and board_high_contrast_1080x1920.png, the two looks
// of one board), and checked where the eye would look: every tile drawn, blocked ones evenly darker, the
// emoji still standing out on a blocked face; in the high-contrast look white faces with a black rim, a
// shape for each face, and the look switched on the board and in the tray at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "PlayTable.h"
#include "board/GridPosition.h"
#include "board/HighContrastPiece.h"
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

bool ShowsContrastPiece(const TileObj& tile) {
    return tile.tileImage->sprite.key().starts_with("tile-piece-contrast:");
}

}  // namespace

// The renderer and the faces, and a board drawn by them at 1080 x 1920; skips a test on a machine without
// them.
class BoardPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlContext>();
            fonts.Emoji();
        } catch (const SdlError& e) {
            GTEST_SKIP() << e.what();
        }
        backend = std::make_unique<OffscreenBackend>(fonts, 1080, 1920);
        table.scene.Provide<FontLibrary>(&fonts);
        layers = std::make_unique<LayerStack>(table.scene);
        world = std::make_unique<WorldLayer>(table.scene);
    }
    void TearDown() override {
        world.reset();
        layers.reset();
    }
    // Deals and frames the board as the camera fit will: its centre, tiles and tray with a margin.
    void Deal(const std::string& level) {
        table.StartLevel(level);
        table.Settle();
        const GridBound& box = table.playing->gridBound;
        const float height = std::max(box.maxY - box.minY, (box.maxX - box.minX) * 1920 / 1080) + 1.4f;
        table.camera->orthographicSize = height / 2;
        table.camera->gameObject()->SetPosition(
            {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2 - 0.5f, 0});
        table.tray->SetPosition({(box.minX + box.maxX) / 2, box.minY - 1.3f, 0});
    }
    void Save(const char* file) {
        table.Frame();
        backend->BeginFrame();
        layers->RenderFrame(backend->target());
        EXPECT_TRUE(backend->SavePng(file));
    }
    Color PixelAt(Vec3 world) {
        const Vec2 at = table.camera->WorldToScreenPoint(world);
        return backend->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    std::unique_ptr<SdlContext> sdl;
    FontLibrary fonts;
    std::unique_ptr<OffscreenBackend> backend;
    PlayTable table;
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;
};

TEST_F(BoardPicture, EveryTileIsDrawnAndBlockedOnesAreEvenlyDarkerButReadable) {
    Deal(Heap());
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
    Save("board_heap.png");
    EXPECT_TRUE(std::filesystem::exists("board_heap.png"));

    // The face's top band of an uncovered tile: nothing draws over it.
    const Color background = table.camera->backgroundColor;
    auto faceBrightness = [&](const std::vector<const TileObj*>& tiles) {
        float sum = 0;
        for (const TileObj* t : tiles) {
            const float b = Brightness(PixelAt(t->GetOriginPosition() + Vec3{0, 0.24f, 0}));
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

TEST_F(BoardPicture, HighContrastFacesArePlainWithAShapeEachAndBlockedOnesStayClearlyDarker) {
    // Two layers: a 4 x 6 block under a 3 x 4 block laid on its joints, eight faces.
    Cells below, above;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) below.push_back({r * 2, c * 2 + 2});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) above.push_back({r * 2 + 1, c * 2 + 3});
    Deal(LayoutText({below, above}, "8"));
    for (int i = 0; i < 2; ++i) table.Tap(table.playing->tilesCanClick.front());
    table.Advance(0.6f);
    ASSERT_EQ(table.playing->tilesSelected.size(), 2u);

    Save("board_usual_1080x1920.png");
    for (const TileObj* t : table.playing->tilesOnLevel) EXPECT_FALSE(ShowsContrastPiece(*t));

    // Switched during play: every tile, on the board and in the tray, at once.
    table.playing->ShowHighContrastTiles(true);
    for (const auto* list : {&table.playing->tilesOnLevel, &table.playing->tilesSelected})
        for (const TileObj* t : *list) EXPECT_TRUE(ShowsContrastPiece(*t)) << t->gameObject()->name;
    Save("board_high_contrast_1080x1920.png");

    // Eight faces, eight groups: each face of the level in a shape of its own.
    std::set<std::string> pieces;
    for (const TileObj* t : table.playing->tilesOnLevel) pieces.insert(t->tileImage->sprite.key());
    EXPECT_EQ(pieces.size(), 8u);
    std::set<std::string> shapes;
    for (const std::string& key : pieces) shapes.insert(key.substr(0, key.find(':', key.find(':') + 1)));
    EXPECT_EQ(shapes.size(), 8u);

    // The face is white with a black rim; blocked faces keep their tint, well apart from the free ones.
    std::vector<float> freeFaces, blockedFaces;
    for (const TileObj* t : table.playing->tilesOnLevel) {
        if (!t->TablePositionValue()->Top.empty()) continue;  // partly covered: its corner may be hidden
        // The lower left of the face, clear of every shape.
        const float b = Brightness(PixelAt(t->GetOriginPosition() + Vec3{-0.24f, -0.19f, 0}));
        (t->CanClick() ? freeFaces : blockedFaces).push_back(b);
    }
    ASSERT_FALSE(freeFaces.empty());
    for (float b : freeFaces) EXPECT_GT(b, 0.97f);
    for (float b : blockedFaces) EXPECT_LT(b, 0.75f);
    const Vec3 inTray = table.playing->tilesSelected[0]->gameObject()->position();
    EXPECT_LT(Brightness(PixelAt(inTray + Vec3{0, 0.3f, 0})), 0.2f);  // its black rim

    // And back.
    table.playing->ShowHighContrastTiles(false);
    for (const TileObj* t : table.playing->tilesSelected) EXPECT_FALSE(ShowsContrastPiece(*t));
}
