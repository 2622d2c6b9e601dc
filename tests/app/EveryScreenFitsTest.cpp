// Every screen and popup the shipped layout has (the board screen aside, which is framed by its camera), at
// every phone and tablet shape, portrait and landscape, with and without a notch and rounded corners: each
// element on display lies in the safe area and clear of the advert banner, and no button or label lies on
// another. The screens and popups are taken from their managers, so one added later is looked at too.
//
// Exempt from the safe area, as they are meant to run off the edges: pictures that cover the whole screen
// (backgrounds, the veils behind popups), the drifting tiles behind the menu's buttons, soft shadows (the
// panel that casts one is judged itself) and particles. Parts of a scroll view outside its window are
// clipped and judged by what shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EveryPopup.h"
#include "WholeGame.h"
#include "app/screens/ShadowText.h"
#include "common/BoosterType.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/Text.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

struct Shape {
    int width, height;
    bool notch;
};

// The notch on the top edge in portrait and on the left one in landscape, rounded corners at the other end.
Rect SafeAreaOf(Vec2 size, bool notch) {
    if (!notch) return {0, 0, size.x, size.y};
    const float cut = std::max(size.x, size.y) * 0.05f, corner = std::max(size.x, size.y) * 0.03f;
    return size.y > size.x ? Rect{0, cut, size.x, size.y - cut - corner}
                           : Rect{cut, 0, size.x - cut - corner, size.y};
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) +
           "x" + std::to_string(int(r.h)) + ")";
}

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 1;  // rounding of a pixel
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.f, std::min(a.xMax(), b.xMax()) - x),
            std::max(0.f, std::min(a.yMax(), b.yMax()) - y)};
}

// Shrinks two touching boxes by a pixel each side, so that neighbours sharing an edge do not count.
bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1;
    return Rect{a.x + kSlack, a.y + kSlack, a.w - 2 * kSlack, a.h - 2 * kSlack}.Overlaps(b);
}

bool Drawn(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled() && group->alpha <= 0.01f) return false;
    return true;
}

bool Exempt(const GameObject& object, const Rect& box, Vec2 screen) {
    if (box.w >= screen.x - 1 && box.h >= screen.y - 1) return true;  // a background or a veil
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->name == "Drifting Tile" || o->name.find("Shadow") != std::string::npos) return true;
    return false;
}

struct Element {
    const GameObject* object;
    Rect box;    // what shows of it, screen pixels
    bool piece;  // a button, or a label of its own (not a button's, nor a shadow)
};

// What shows of an object on screen: its box, cut by the windows of the scroll views it lies in.
Rect VisibleBox(const GameObject& o) {
    const Canvas* canvas = Canvas::Of(o);
    Rect box = canvas->ScreenBounds(o);
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (const RectMask2D* mask = p->GetComponent<RectMask2D>(); mask && mask->enabled())
            box = Intersect(box, canvas->ScreenBounds(*p));
    return box;
}

// The elements on display under `root`, each as much of it as its scroll windows let show.
std::vector<Element> ElementsOf(const GameObject& root) {
    std::vector<Graphic*> graphics;
    root.GetComponentsInChildren(graphics);
    std::vector<Element> elements;
    for (const Graphic* graphic : graphics) {
        const GameObject& o = *graphic->gameObject();
        if (!graphic->isActiveAndEnabled() || graphic->DrawsOutsideRect() || graphic->color.a <= 0.01f ||
            !Drawn(o))
            continue;
        const auto* image = dynamic_cast<const Image*>(graphic);
        const auto* text = dynamic_cast<const Text*>(graphic);
        if ((image && !image->sprite) || (text && text->text.empty()) || (!image && !text)) continue;
        const Rect box = VisibleBox(o);
        if (box.w <= 0 || box.h <= 0) continue;
        bool inButton = false;
        for (const GameObject* p = &o; p && !inButton; p = p->parent()) inButton = p->GetComponent<Button>();
        elements.push_back({&o, box, text && !inButton && !o.GetComponent<ShadowText>()});
    }
    std::vector<Button*> buttons;
    root.GetComponentsInChildren(buttons);
    for (const Button* button : buttons) {
        const GameObject& o = *button->gameObject();
        const Rect box = VisibleBox(o);
        if (button->isActiveAndEnabled() && Drawn(o) && box.w > 0 && box.h > 0)
            elements.push_back({&o, box, true});
    }
    return elements;
}

bool Nested(const GameObject& a, const GameObject& b) {
    for (const GameObject* p = &a; p; p = p->parent())
        if (p == &b) return true;
    for (const GameObject* p = &b; p; p = p->parent())
        if (p == &a) return true;
    return false;
}

class EveryScreenFits : public ::testing::TestWithParam<Shape> {
  protected:
    void SetUp() override {
        size = {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        safe = SafeAreaOf(size, GetParam().notch);
        whole = std::make_unique<WholeGame>(0, std::nullopt, true, kSeasonedPlayer, size);
        whole->scene.SetSafeArea(safe);
        whole->Wait(1.5f);
        ASSERT_TRUE(whole->CloseDailyBonus());
    }

    // The part of the screen a player can use: the safe area above the banner.
    Rect Usable() {
        Rect usable = safe;
        if (const GameObject* banner = whole->scene.FindObject("AdBanner");
            banner && banner->activeInHierarchy())
            usable.h = std::min(usable.yMax(), Canvas::Of(*banner)->ScreenBounds(*banner).y) - usable.y;
        return usable;
    }

    void Check(const std::string& where, const std::vector<const GameObject*>& roots) {
        std::vector<Element> elements;
        for (const GameObject* root : roots)
            for (const Element& e : ElementsOf(*root)) elements.push_back(e);
        const Rect usable = Usable();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Element& a = elements[i];
            if (!Exempt(*a.object, a.box, size) && !Inside(a.box, usable))
                ADD_FAILURE() << where << ": " << PathOf(*a.object) << " " << Describe(a.box)
                              << " outside the usable area " << Describe(usable);
            if (!a.piece) continue;
            for (std::size_t j = i + 1; j < elements.size(); ++j) {
                const Element& b = elements[j];
                if (b.piece && !Nested(*a.object, *b.object) && Overlap(a.box, b.box))
                    ADD_FAILURE() << where << ": " << PathOf(*a.object) << " " << Describe(a.box) << " on "
                                  << PathOf(*b.object) << " " << Describe(b.box);
            }
        }
    }

    Vec2 size;
    Rect safe;
    std::unique_ptr<WholeGame> whole;
};

TEST_P(EveryScreenFits, EachElementInTheSafeAreaAndNoPieceOnAnother) {
    GameManager& game = *GameManager::Instance(whole->scene);
    ScreenManager& screens = *ScreenManager::Instance(whole->scene);
    const GameObject* header = whole->scene.FindObject("Header");
    ASSERT_TRUE(header);
    ASSERT_TRUE(whole->TapButton("Play"));  // a level dealt, for the popups over the board
    ASSERT_TRUE(whole->PlayUntil([&] { return !game.IsPlayingAnimation; }, 10));

    std::vector<std::string> ids;
    for (const Ref<Screen>& screen : screens.screens)
        if (screen.get()->id != "game") ids.push_back(screen.get()->id);
    ASSERT_GE(ids.size(), 4u);
    for (const std::string& id : ids) {
        screens.Show(id, false, true);
        whole->Wait(0.7f);
        Check("screen " + id, {screens.currentScreen->gameObject(), header});
    }
    for (const char* under : {"menu", "game"}) {
        screens.Show(under, false, true);
        whole->Wait(0.5f);
        ForEveryPopup(*whole, [&](Popup& popup, const std::string& what) {
            Check(std::string("over ") + under + ", popup " + what, {popup.gameObject()});
        });
    }
}

// A window shrunk to a single pixel and brought back, on each screen: nothing breaks, and every element
// stands where it stood before.
TEST(EveryScreenFitsAfterResize, AWindowShrunkToAPointAndBackLeavesEachScreenAsItWas) {
    WholeGame whole(0, std::nullopt, true, kSeasonedPlayer, {1080, 1920});
    whole.Wait(1.5f);
    ASSERT_TRUE(whole.CloseDailyBonus());
    ScreenManager& screens = *ScreenManager::Instance(whole.scene);
    for (const Ref<Screen>& screen : screens.screens) {
        const std::string id = screen.get()->id;
        if (id == "game" || id == "loading") continue;  // the board's own; a spinner that never stands still
        screens.Show(id, false, true);
        whole.Wait(0.7f);
        const std::vector<Element> before = ElementsOf(*screen.get()->gameObject());
        ASSERT_FALSE(before.empty()) << id;
        for (const Vec2 size : {Vec2{1, 1}, Vec2{1080, 1920}}) {
            whole.scene.SetScreenSize(size);
            whole.Wait(0.5f);
        }
        const std::vector<Element> after = ElementsOf(*screen.get()->gameObject());
        ASSERT_EQ(after.size(), before.size()) << id;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Rect a = before[i].box, b = after[i].box;
            EXPECT_TRUE(std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.w - b.w) < 1 &&
                        std::abs(a.h - b.h) < 1)
                << id << ": " << PathOf(*before[i].object) << " " << Describe(a) << " now " << Describe(b);
        }
    }
}

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (const auto& [w, h] : {std::pair{720, 1280},
                               {1080, 1920},
                               {1080, 2340},
                               {1179, 2556},
                               {1200, 1920},
                               {1536, 2048},
                               {1620, 2160},
                               {1920, 1080},
                               {2048, 1536}})
        for (bool notch : {false, true}) shapes.push_back({w, h, notch});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenFits, ::testing::ValuesIn(Shapes()), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
           (info.param.notch ? "Notch" : "");
});

}  // namespace
}  // namespace tritile::test
