#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardOnScreen.h"
#include "WholeGame.h"
#include "board/TileObj.h"
#include "camera/CameraAdjust.h"
#include "camera/CameraSizeCollider.h"
#include "display/RatioResolution.h"
#include "runtime/core/Physics2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Button.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Placed {
    std::string name;
    Rect box;  // screen pixels, y from the top
};

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) +
           "x" + std::to_string(int(r.h)) + ")";
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Each interface object shown under `root` that a player sees as one piece: the buttons, the title and the
// time bar.
void AddShown(const GameObject& root, std::vector<Placed>& placed) {
    std::vector<Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (const Button* b : buttons)
        if (b->isActiveAndEnabled())
            placed.push_back(
                {b->gameObject()->name, Canvas::Of(*b->gameObject())->ScreenBounds(*b->gameObject())});
}

// The tray's panel on screen, from its sprite's world size.
Rect TrayBox(Scene& scene, const GameObject& holder) {
    const GameObject* panel = holder.Find("Panel");
    const auto* sprite = panel->GetComponent<SpriteRenderer>();
    const Vec3 at = panel->position();
    const Vec2 half = sprite->size * 0.5f;
    const Vec2 a = scene.mainCamera()->WorldToScreenPoint(at + Vec3{-half.x, half.y, 0});
    const Vec2 b = scene.mainCamera()->WorldToScreenPoint(at + Vec3{half.x, -half.y, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Pixels per millimetre on the device the shape stands for: phones of 6.1 inches, tablets (4:3 to 16:10) of
// 10 inches, across the diagonal.
float PixelsPerMillimetre(Vec2 size) {
    const float inches = RatioResolution::GetResolution(size) <= 1.61f ? 10.f : 6.1f;
    return std::hypot(size.x, size.y) / (inches * 25.4f);
}

const Vec2 kShapes[] = {{720, 1280},  {1080, 1920}, {1080, 2340}, {1179, 2556}, {1200, 1920},
                        {1536, 2048}, {1620, 2160}, {1920, 1080}, {2048, 1536}};

}  // namespace

// On every shape of phone and tablet, portrait and landscape, with a notch and a rounded corner: the largest
// level's tiles lie in the safe area, clear of the header, the tray, the boosters and the banner, and are at
// least 7 mm across (and 120 canvas units on the common phones); the game screen's pieces lie in the safe
// area and apart.
TEST(GameScreenFit, TheLargestLevelFitsEveryShapeWithLargeTiles) {
    for (const Vec2 size : kShapes) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        const bool portrait = size.y > size.x;
        const float notch = std::max(size.x, size.y) * 0.05f, corner = std::max(size.x, size.y) * 0.03f;
        const Rect safe = portrait ? Rect{0, notch, size.x, size.y - notch - corner}
                                   : Rect{notch, 0, size.x - notch - corner, size.y};
        WholeGame game(1, 190, /*simulatedAds=*/true);
        game.scene.SetScreenSize(size);
        game.scene.SetSafeArea(safe);
        game.Wait(2);
        ASSERT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "game");

        std::vector<Placed> pieces;
        AddShown(*ScreenManager::Instance(game.scene)->currentScreen->gameObject(), pieces);
        AddShown(*game.scene.FindObject("Header"), pieces);
        for (const char* name : {"Title", "Time"}) {
            const GameObject* o = game.scene.FindObject("Header")->Find("Header/" + std::string(name));
            ASSERT_NE(o, nullptr) << name;
            pieces.push_back({name, Canvas::Of(*o)->ScreenBounds(*o)});
        }
        const GameObject* tray = game.scene.FindObject("Tray Normal");
        ASSERT_TRUE(tray->activeInHierarchy());
        pieces.push_back({"Tray", TrayBox(game.scene, *tray)});
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(Inside(pieces[i].box, safe)) << pieces[i].name << " " << Describe(pieces[i].box);
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(pieces[i].box.Overlaps(pieces[j].box))
                    << pieces[i].name << " on " << pieces[j].name;
        }
        // The banner keeps to the screen's edge, not to the safe area; nothing of the game lies under it.
        const GameObject* banner = game.scene.FindObject("AdBanner");
        ASSERT_TRUE(banner && banner->activeInHierarchy());
        pieces.push_back({"Banner", Canvas::Of(*banner)->ScreenBounds(*banner)});
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_FALSE(pieces[i].box.Overlaps(pieces.back().box)) << pieces[i].name << " under the banner";

        for (const Rect& tile : TileBoxes(game.scene)) {
            EXPECT_TRUE(Inside(tile, safe)) << "tile " << Describe(tile);
            for (const Placed& p : pieces)
                EXPECT_FALSE(tile.Overlaps(p.box)) << "tile " << Describe(tile) << " on " << p.name;
        }
        // A booster's highlight, shown over the popups at its introduction, stands on its button.
        for (const char* name : {"Undo", "Hint", "Shuffle"}) {
            const GameObject* button = game.scene.FindObject(name);
            const GameObject* glow = game.scene.FindObject(std::string(name) + " Highlight");
            ASSERT_TRUE(button && glow) << name;
            const Vec2 a = Canvas::Of(*button)->ScreenBounds(*button).Center();
            const Vec2 b = Canvas::Of(*glow)->ScreenBounds(*glow).Center();
            EXPECT_NEAR(a.x, b.x, 1) << name;
            EXPECT_NEAR(a.y, b.y, 1) << name;
        }
        const float millimetres = TilePixels(game.scene) / PixelsPerMillimetre(size);
        EXPECT_GE(millimetres, 7.f);
        std::printf("%4.0fx%-4.0f tile %5.1f px, %4.1f mm, %5.1f canvas units\n", size.x, size.y,
                    TilePixels(game.scene), millimetres, TileCanvasUnits(game.scene));
    }
}

// A board of nine tiles does not sit small in the middle of a tall screen: it grows until the tray fills the
// width.
TEST(GameScreenFit, ASmallBoardZoomsIn) {
    WholeGame small(1, 1), large(1, 190);
    small.Wait(1);
    large.Wait(1);
    EXPECT_GE(TileCanvasUnits(small.scene), 140.f);
    EXPECT_GE(TileCanvasUnits(small.scene), 1.1f * TileCanvasUnits(large.scene));
}

// Without insets, the common phones keep tiles of 120 canvas units (a fingertip) on the largest level.
TEST(GameScreenFit, TheLargestLevelKeepsFingertipTilesOnCommonPhones) {
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 2340}}) {
        WholeGame game(1, 190);
        game.scene.SetScreenSize(size);
        game.Wait(1);
        EXPECT_GE(TileCanvasUnits(game.scene), 120.f) << size.x << "x" << size.y;
        for (const Rect& tile : TileBoxes(game.scene))
            EXPECT_TRUE(tile.x >= 0 && tile.y >= 0 && tile.xMax() <= size.x && tile.yMax() <= size.y);
    }
}
