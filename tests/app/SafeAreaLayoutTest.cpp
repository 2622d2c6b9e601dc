#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TilePieceTemplate.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "ui/ScreenManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

struct Placed {
    std::string name;
    Rect box;  // screen pixels, y from the top
};

// Every button shown under `layer`, where it is on screen.
std::vector<Placed> Buttons(const GameObject& layer) {
    std::vector<Button*> buttons;
    layer.GetComponentsInChildren(buttons);
    std::vector<Placed> placed;
    for (Button* b : buttons) {
        if (!b->isActiveAndEnabled()) continue;
        const GameObject& o = *b->gameObject();
        placed.push_back({o.name, Canvas::Of(o)->ScreenBounds(o)});
    }
    return placed;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;  // rounding of a pixel
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

// Each button in the safe area, no two overlapping.
void ExpectApart(const std::vector<Placed>& placed, const Rect& safe) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(Inside(placed[i].box, safe)) << placed[i].name << " " << Describe(placed[i].box);
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].box.Overlaps(placed[j].box)) << placed[i].name << " on " << placed[j].name;
    }
}

}  // namespace

// On every shape of phone and tablet, portrait and landscape, with a notch and rounded corners: the menu's
// and the board screen's buttons lie in the safe area and apart, and the largest level's tiles lie in it too,
// clear of the header's buttons and the boosters.
TEST(SafeAreaLayout, MenuAndBoardKeepClearOfTheNotchAndOfEachOther) {
    for (const Vec2 size :
         {Vec2{720, 1280}, Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1179, 2556}, Vec2{1200, 1920},
          Vec2{1536, 2048}, Vec2{1620, 2160}, Vec2{1920, 1080}, Vec2{2048, 1536}}) {
        const std::string shape = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        SCOPED_TRACE(shape);
        // The notch sits on the top edge in portrait and on the left one in landscape.
        const bool portrait = size.y > size.x;
        const float notch = std::max(size.x, size.y) * 0.05f, corner = std::max(size.x, size.y) * 0.03f;
        const Rect safe = portrait ? Rect{0, notch, size.x, size.y - notch - corner}
                                   : Rect{notch, 0, size.x - notch - corner, size.y};
        {
            WholeGame menu(0);
            menu.scene.SetScreenSize(size);
            menu.scene.SetSafeArea(safe);
            ASSERT_TRUE(menu.CloseDailyBonus());
            ASSERT_EQ(ScreenManager::Instance(menu.scene)->CurrentScreenId(), "menu");
            std::vector<Placed> placed =
                Buttons(*ScreenManager::Instance(menu.scene)->currentScreen->gameObject());
            ASSERT_FALSE(placed.empty());
            ExpectApart(placed, safe);
        }
        WholeGame board(1, 190);  // the largest campaign level
        board.scene.SetScreenSize(size);
        board.scene.SetSafeArea(safe);
        board.Wait(2);
        ASSERT_EQ(ScreenManager::Instance(board.scene)->CurrentScreenId(), "game");
        std::vector<Placed> placed =
            Buttons(*ScreenManager::Instance(board.scene)->currentScreen->gameObject());
        for (const Placed& p : Buttons(*board.scene.FindObject("Header"))) placed.push_back(p);
        ExpectApart(placed, safe);
        const Camera* camera = board.scene.mainCamera();
        const float half = TilePieceTemplate::kTileSize / 2;
        for (const GridPosition& place : PlayingManager::Instance(board.scene)->TPList) {
            const Vec2 a = camera->WorldToScreenPoint(place.position + Vec3{-half, half, 0});
            const Vec2 b = camera->WorldToScreenPoint(place.position + Vec3{half, -half, 0});
            const Rect tile{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            EXPECT_TRUE(Inside(tile, safe)) << "tile " << Describe(tile);
            for (const Placed& p : placed) EXPECT_FALSE(tile.Overlaps(p.box)) << "tile on " << p.name;
        }
    }
}
