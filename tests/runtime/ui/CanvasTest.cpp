/*
 * Checks where, in what order and how opaquely a canvas draws the objects below it. Most tests
 * build a small tree, hang probes on the objects they care about and draw; the probes append to
 * one list owned by the test, so it holds the drawing order as well as the placements. Clip calls
 * are read from the fixture's recording target instead. A test that changes the screen or adds a
 * scaler runs a frame before it looks, because the frame refits the canvas. Unless another screen
 * is set, expected pixels assume 1080 x 1920, centred on (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "runtime/render/LayerStack.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/RectMask2D.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Writes down where it was asked to draw.
class Probe : public Graphic {
  public:
    // All three values are copied, so an entry stays as it was at the moment of drawing.
    struct Seen {
        std::string name;
        ScreenPlacement placement;
        float opacity;
    };
    // The list is held by reference and shared between probes, so it must stay alive through every
    // later draw.
    explicit Probe(std::vector<Seen>& seen) : seen_(seen) {}
    // Leaves the target untouched, so what the target records comes from the canvas itself, such
    // as the pushes and pops of clips.
    void Draw(DrawTarget&, const ScreenPlacement& placement, float opacity) override {
        seen_.push_back({gameObject()->name, placement, opacity});
    }

  private:
    std::vector<Seen>& seen_;
};

// Allows a hundredth of a pixel, since factors such as 2048 / 1920 have no exact float. All four
// checks run even if the first fails, and gtest reports a failure at the line in here, not at the
// caller's.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// Keeps order and repeats, so comparing the names also catches an object drawn twice.
std::vector<std::string> Names(const std::vector<Probe::Seen>& seen) {
    std::vector<std::string> out;
    for (const auto& s : seen) out.push_back(s.name);
    return out;
}

}  // namespace

TEST(CanvasScaler, FactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float factor;
    };
    // The factor is the width ratio to the power (1 - match) times the height ratio to the power
    // match, both against 1080 x 1920. For 1536 x 2048 the ratios are 1.42222 and 1.06667; half
    // way gives the root of their product, 1.23168, where a plain average would give 1.24444.
    const Case cases[] = {
        {{1080, 1920}, 0.f, 1.f},      {{1080, 1920}, 0.5f, 1.f},      {{1080, 1920}, 1.f, 1.f},
        {{1080, 2340}, 0.f, 1.f},      {{1080, 2340}, 0.5f, 1.10397f}, {{1080, 2340}, 1.f, 1.21875f},
        {{1536, 2048}, 0.f, 1.42222f}, {{1536, 2048}, 0.5f, 1.23168f}, {{1536, 2048}, 1.f, 1.06667f},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.SetScreenSize(c.screen);
        GameObject* root = scene.CreateUIObject("Canvas");
        root->AddComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        auto* canvas = root->AddComponent<Canvas>();
        scene.Step(1 / 60.f);
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
        // The root covers the screen: its size in canvas units times the factor is the screen.
        EXPECT_NEAR(root->RectSize().x * c.factor, c.screen.x, 0.05f);
        // The tolerance is wider than the factor's because the rounding in the table is multiplied
        // by sizes that run to about two thousand units.
        EXPECT_NEAR(root->RectSize().y * c.factor, c.screen.y, 0.05f);
    }
}

TEST(Canvas, OverlayPlacesCanvasUnitsOnScreenPixelsYUp) {
    UiFixture ui;
    ui.scene.SetScreenSize({1536, 2048});
    ui.canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // 2048 / 1920 pixels a unit
    std::vector<Probe::Seen> seen;
    GameObject* corner = ui.Box("corner", nullptr, 0, 0, 300, 150);
    corner->rect()->anchorMin = corner->rect()->anchorMax = {0, 1};  // upper-left corner of the screen
    // With the pivot in the same corner, anchoredPosition runs from the screen's corner to the
    // box's corner, not to its middle.
    corner->rect()->pivot = {0, 1};
    corner->rect()->anchoredPosition = {10, -20};
    corner->AddComponent<Probe>(seen);
    ui.Frame();
    ui.Draw();
    const float k = 2048.f / 1920.f;
    ASSERT_EQ(seen.size(), 1u);
    // An anchored y of -20 means 20 units below the top edge, which is a positive y on screen. At
    // 16 / 15 pixels a unit the box lands at (10.67, 21.33) and measures 320 x 160.
    ExpectRect(seen[0].placement.rect, {10 * k, 20 * k, 300 * k, 150 * k});
    EXPECT_NEAR(seen[0].placement.pixelsPerUnit, k, 1e-4f);
    EXPECT_FLOAT_EQ(seen[0].placement.rotation, 0);
}

TEST(Canvas, CameraModeSharesWorldCoordinatesWithSprites) {
    UiFixture ui;
    GameObject* cameraObject = ui.scene.CreateObject("Camera");
    cameraObject->SetPosition({2, 3, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    ui.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    ui.canvasObject->AddComponent<CanvasScaler>();
    std::vector<Probe::Seen> seen;
    GameObject* marker = ui.Box("marker", nullptr, 0, 0, 96, 96);
    marker->AddComponent<Probe>(seen);
    ui.Frame();
    // Set after the frame has fitted the canvas to the camera's view: a later move or scaling of
    // the canvas would carry the marker along.
    marker->SetPosition({3, 4, 0});  // over a world sprite at (3, 4)
    ui.Draw();

    Vec3 corners[4];
    // Corner 0 is the lower left and corner 2 the upper right, so these two pin down the whole
    // rectangle.
    ui.canvasObject->WorldCorners(corners);
    const Rect view = camera->WorldView();
    EXPECT_NEAR(corners[0].x, view.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, view.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, view.xMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, view.yMax(), 1e-3f);
    ASSERT_EQ(seen.size(), 1u);
    const Vec2 expected = camera->WorldToScreenPoint({3, 4, 0});
    EXPECT_NEAR(seen[0].placement.rect.Center().x, expected.x, 0.01f);
    EXPECT_NEAR(seen[0].placement.rect.Center().y, expected.y, 0.01f);
    EXPECT_NEAR(seen[0].placement.rect.w, 96, 0.01f);  // 1080 wide screen: one unit is one pixel
}

TEST(Canvas, FollowsTheScreenWhenItChanges) {
    UiFixture ui;
    ui.canvasObject->AddComponent<CanvasScaler>();
    ui.Frame();
    // Twice the screen both ways: the factor becomes 2, the width stays at 1080 units, and the
    // canvas's middle moves to pixel 1080, half of 2160.
    ui.scene.SetScreenSize({2160, 3840});
    ui.Frame();
    EXPECT_NEAR(ui.canvas->scaleFactor(), 2, 1e-5f);
    EXPECT_NEAR(ui.canvasObject->RectSize().x, 1080, 1e-3f);
    EXPECT_NEAR(ui.canvasObject->position().x, 1080, 1e-3f);
}

TEST(Canvas, DrawsParentsFirstLaterSiblingsOnTopAndSkipsWhatIsOff) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    GameObject* panel = ui.Box("panel", nullptr, 0, 0, 500, 500);
    GameObject* a = ui.Box("a", panel, 0, 0, 10, 10);
    GameObject* a1 = ui.Box("a1", a, 0, 0, 10, 10);
    GameObject* b = ui.Box("b", panel, 0, 0, 10, 10);
    GameObject* hidden = ui.Box("hidden", panel, 0, 0, 10, 10);
    GameObject* disabled = ui.Box("disabled", panel, 0, 0, 10, 10);
    GameObject* plain = ui.scene.CreateObject("plain", panel);  // no rectangle: its children still draw
    GameObject* underPlain = plain->CreateUIChild("underPlain");
    for (GameObject* o : {panel, a, a1, b, hidden, disabled, underPlain}) o->AddComponent<Probe>(seen);
    hidden->SetActive(false);
    // Only the probe is switched off here, while the line above takes the whole object out.
    disabled->GetComponent<Probe>()->SetEnabled(false);
    // Made after a, but now ahead of it among the siblings, so it must draw before a and a1.
    b->SetAsFirstSibling();
    ui.Draw();
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"panel", "b", "a", "a1", "underPlain"}));
}

TEST(Canvas, MultipliesGroupOpacityDownTheTree) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    GameObject* outer = ui.Box("outer", nullptr, 0, 0, 10, 10);
    GameObject* inner = ui.Box("inner", outer, 0, 0, 10, 10);
    GameObject* leaf = ui.Box("leaf", inner, 0, 0, 10, 10);
    GameObject* gone = ui.Box("gone", nullptr, 0, 0, 10, 10);
    for (GameObject* o : {outer, inner, leaf, gone}) o->AddComponent<Probe>(seen);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* off = leaf->AddComponent<CanvasGroup>();
    off->alpha = 0;
    off->SetEnabled(false);  // a disabled group does not count
    gone->AddComponent<CanvasGroup>()->alpha = 0;
    ui.Draw();
    // At zero opacity an object is not asked to draw at all, so gone is missing. The leaf gets 0.5
    // * 0.5 = 0.25 from the two groups above it.
    ASSERT_EQ(Names(seen), (std::vector<std::string>{"outer", "inner", "leaf"}));
    EXPECT_FLOAT_EQ(seen[0].opacity, 0.5f);
    EXPECT_FLOAT_EQ(seen[1].opacity, 0.25f);
    EXPECT_FLOAT_EQ(seen[2].opacity, 0.25f);
}

TEST(Canvas, RotatedObjectKeepsItsSizeAndReportsTheScreenRotation) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    GameObject* bar = ui.Box("bar", nullptr, 100, 0, 200, 40);
    bar->SetLocalRotation(90);  // counter-clockwise in canvas space
    bar->AddComponent<Probe>(seen);
    ui.Draw();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].placement.rotation, -90, 1e-3f);  // counter-clockwise on screen too
    // The rectangle is the unturned one, 200 x 40 around the middle at (540 + 100, 960); the turn
    // is reported apart from it.
    ExpectRect(seen[0].placement.rect, {640 - 100, 960 - 20, 200, 40});
}

TEST(Canvas, MaskClipsItsSubtreeAndSkipsWhatLiesOutside) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    GameObject* outer = ui.Box("outer", nullptr, 0, 0, 400, 400);
    outer->AddComponent<RectMask2D>();
    GameObject* inner = ui.Box("inner", outer, 150, 0, 200, 200);  // half outside the outer mask
    inner->AddComponent<RectMask2D>();
    GameObject* inside = ui.Box("inside", inner, 0, 0, 50, 50);
    // Its middle is at pixel 1540, far right of the outer mask's edge at 740.
    GameObject* outside = ui.Box("outside", outer, 1000, 0, 50, 50);
    // Just as far out, beyond the 1080 wide screen, and still drawn: lying outside a mask skips an
    // object, lying off the screen does not.
    GameObject* sibling = ui.Box("sibling", nullptr, 1000, 0, 50, 50);  // not under a mask
    for (GameObject* o : {outer, inner, inside, outside, sibling}) o->AddComponent<Probe>(seen);
    ui.Draw();
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"outer", "inner", "inside", "sibling"}));
    const auto pushes = ui.target.Only(DrawCall::Kind::PushClip);
    ASSERT_EQ(pushes.size(), 2u);
    ExpectRect(pushes[0].rect, {340, 760, 400, 400});
    // The inner box spans 590 to 790 across and the outer one ends at 740, which leaves 150. Its
    // full height of 200 fits.
    ExpectRect(pushes[1].rect, {590, 860, 150, 200});  // the nested clip is the intersection
    EXPECT_EQ(ui.target.Only(DrawCall::Kind::PopClip).size(), 2u);
    // The sibling draws after this pop, but its probe sends nothing to the target, so the pop
    // stays the last call.
    EXPECT_EQ(ui.target.calls.back().kind, DrawCall::Kind::PopClip);
}

TEST(Canvas, NestedCanvasIsItsOwnLayer) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    GameObject* popup = ui.Box("popup", nullptr, 0, 0, 100, 100);
    auto* popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->sortingOrder = 5;
    ui.Box("content", popup, 0, 0, 10, 10)->AddComponent<Probe>(seen);
    ui.Box("below", nullptr, 0, 0, 10, 10)->AddComponent<Probe>(seen);
    ui.Draw();
    // The outer canvas stops at the popup's canvas and leaves everything below it to that canvas's
    // own Draw.
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"below"}));
    seen.clear();
    popupCanvas->Draw(ui.target);
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"content"}));
    EXPECT_FALSE(popupCanvas->isRootCanvas());
    EXPECT_NEAR(popup->RectSize().x, 100, 1e-4f);  // not stretched over the screen
}

TEST(Canvas, JoinsTheLayerStackEvenWhenMadeBeforeItAndDrawsByOrder) {
    UiFixture ui;
    std::vector<Probe::Seen> seen;
    ui.canvas->sortingOrder = 5;
    ui.Box("high", nullptr, 0, 0, 10, 10)->AddComponent<Probe>(seen);
    LayerStack layers(ui.scene);  // after the first canvas woke
    GameObject* lowRoot = ui.scene.CreateUIObject("Low");
    lowRoot->AddComponent<Canvas>()->sortingOrder = 2;
    ui.Box("low", lowRoot, 0, 0, 10, 10)->AddComponent<Probe>(seen);
    ui.Frame();
    layers.RenderFrame(ui.target);
    // Lower orders draw first, so 2 comes before 5 although the canvas with 5 was made earlier.
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"low", "high"}));
    ui.canvas->SetEnabled(false);
    // Switching a canvas off takes it out of the stack without waiting for another frame.
    EXPECT_EQ(layers.layerCount(), 1);
}
