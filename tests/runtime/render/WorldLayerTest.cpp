/*
 * Renders a small scene through a camera and reads pixels back to check where sprites land and
 * what covers what. Sprite renderers register with the scene's WorldLayer while they are enabled
 * and active; the LayerStack draws that layer among others by order, over the camera's background.
 * The tests change objects between frames and look again, so they cover the registering and
 * unregistering as well as the drawing.
 */
#include <memory>

#include "RenderFixture.h"
#include "runtime/core/Scene.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/WorldLayer.h"

using namespace tritile;
using namespace tritile::test;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

// A 200 x 100 screen over a camera at the origin that sees 10 units top to bottom: 10 pixels a unit, the
// origin at pixel (100, 50).
class WorldTest : public RenderTest {
  protected:
    WorldTest() {
        scene.SetScreenSize({200, 100});
        camera = scene.CreateObject("camera")->AddComponent<Camera>();
        // This is half the visible height: 100 pixels over 2 * 5 units gives the 10 pixels a unit
        // that the tests' coordinates rely on.
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::Black();
    }
    SpriteRenderer* Add(const std::string& name, Sprite sprite, Vec2 at, Vec2 size, int order = 0) {
        GameObject* o = scene.CreateObject(name);
        o->SetPosition({at.x, at.y, 0});
        auto* s = o->AddComponent<SpriteRenderer>(std::move(sprite), size);
        s->sortingOrder = order;
        return s;
    }
    // Renders a whole new frame for each call, so a check sees every change made since the last
    // one.
    Color Drawn(int x, int y) {
        Frame();
        layers.RenderFrame(renderer);
        return screen.PixelAt(x, y);
    }

    // The scene comes first because the layers and the world are built on it and must be destroyed
    // before it. The world is held by pointer so that a test can end it early.
    Scene scene;
    LayerStack layers{scene};
    std::unique_ptr<WorldLayer> world = std::make_unique<WorldLayer>(scene);
    Camera* camera = nullptr;
};

// Fills the whole target: shows where a layer falls in the order.
class FillLayer : public DrawLayer {
  public:
    FillLayer(int order, Color color) : order_(order), color_(color) {}
    int DrawOrder() const override { return order_; }
    void Draw(DrawTarget& target) override {
        target.FillRect({0, 0, target.size().x, target.size().y}, color_);
    }

  private:
    int order_;
    Color color_;
};

}  // namespace

TEST_F(WorldTest, SpritesAppearWhereTheCameraSeesThem) {
    Add("tile", SolidSprite(kRed), {2, 1}, {2, 1});  // 20 x 10 pixels centred on (120, 40)
    // World y points up and screen y down, so y = 1 lands at 50 - 10 = 40. The sprite covers x 110
    // to 130 and y 35 to 45, and the probes sit just inside and just outside.
    EXPECT_TRUE(Near(Drawn(111, 36), kRed));
    EXPECT_TRUE(Near(Drawn(129, 44), kRed));
    EXPECT_TRUE(Near(Drawn(109, 40), Color::Black()));
    EXPECT_TRUE(Near(Drawn(120, 46), Color::Black()));

    camera->gameObject()->SetPosition({2, 1, 0});  // now in the middle of the screen
    EXPECT_TRUE(Near(Drawn(100, 50), kRed));
    EXPECT_TRUE(Near(Drawn(120, 40), Color::Black()));
}

TEST_F(WorldTest, HigherSortingOrdersCoverLowerOnesAndTiesFollowTheEnableOrder) {
    SpriteRenderer* red = Add("red", SolidSprite(kRed, "red"), {0, 0}, {4, 4}, 1);
    SpriteRenderer* blue = Add("blue", SolidSprite(kBlue, "blue"), {0, 0}, {4, 4}, 0);
    EXPECT_TRUE(Near(Drawn(100, 50), kRed));
    blue->sortingOrder = 2;
    EXPECT_TRUE(Near(Drawn(100, 50), kBlue));

    blue->sortingOrder = 1;  // a tie: the later enabled is on top
    EXPECT_TRUE(Near(Drawn(100, 50), kBlue));
    // Enabling again puts red behind blue in the enable order, which brings it on top of the tie.
    red->SetEnabled(false);
    red->SetEnabled(true);
    EXPECT_TRUE(Near(Drawn(100, 50), kRed));
}

TEST_F(WorldTest, OnlyEnabledSpritesInTheActiveHierarchyAreDrawn) {
    GameObject* board = scene.CreateObject("board");
    GameObject* tile = board->CreateChild("tile");
    auto* sprite = tile->AddComponent<SpriteRenderer>(SolidSprite(kGreen), Vec2{2, 2});
    // The sprite is registered as soon as it is added, before anything is drawn.
    EXPECT_EQ(world->spriteCount(), 1);
    EXPECT_TRUE(Near(Drawn(100, 50), kGreen));

    // The sprite itself stays enabled; an inactive parent is enough to take it out of the layer.
    board->SetActive(false);
    EXPECT_EQ(world->spriteCount(), 0);
    EXPECT_TRUE(Near(Drawn(100, 50), Color::Black()));
    board->SetActive(true);
    sprite->SetEnabled(false);
    EXPECT_TRUE(Near(Drawn(100, 50), Color::Black()));
    sprite->SetEnabled(true);
    EXPECT_TRUE(Near(Drawn(100, 50), kGreen));

    tile->Destroy();
    // The removal is checked after a step, not straight after Destroy.
    scene.Step(1 / 60.f);
    EXPECT_EQ(world->spriteCount(), 0);
    EXPECT_TRUE(Near(Drawn(100, 50), Color::Black()));
}

TEST_F(WorldTest, FollowsTheObjectsWorldTransform) {
    struct Case {
        float degrees;  // counter-clockwise, as the world turns
        Vec3 scale;
        bool flipX;
        Color at[4];  // left, right, top and bottom of the sprite on screen
    };
    const Color r = kRed, b = kBlue;
    // The unflipped sprite is red on the left and blue on the right. flipX and a negative x scale
    // each mirror it, so together they cancel out.
    const Case cases[] = {
        {0, {1, 1, 1}, false, {r, b, r, r}},  {0, {1, 1, 1}, true, {b, r, b, b}},
        {0, {-1, 1, 1}, false, {b, r, b, b}}, {0, {-1, 1, 1}, true, {r, b, r, r}},
        {90, {1, 1, 1}, false, {r, r, b, r}},  // the left half turns to the bottom
        {0, {1, -1, 1}, false, {r, b, r, r}},  // upside down: the halves stay where they were
    };
    GameObject* parent = scene.CreateObject("parent");
    parent->SetLocalScale({2, 2, 1});  // the sprite's 2 units become 40 pixels
    GameObject* o = parent->CreateChild("o");
    auto* sprite = o->AddComponent<SpriteRenderer>(HalvesSprite(), Vec2{2, 2});
    for (const Case& c : cases) {
        o->SetLocalRotation(c.degrees);
        o->SetLocalScale(c.scale);
        sprite->flipX = c.flipX;
        // The sprite covers x 80 to 120 and y 30 to 70. Turned by 90 degrees, its halves meet at y
        // = 50, and pixel row 50 lies just below that line, so the left and right probes both find
        // the lower, red half.
        const int points[4][2] = {{85, 50}, {115, 50}, {100, 35}, {100, 65}};
        for (int i = 0; i < 4; ++i) {
            if (c.degrees == 0 && i >= 2) continue;  // top and bottom straddle the halves when upright
            EXPECT_TRUE(Near(Drawn(points[i][0], points[i][1]), c.at[i]))
                << c.degrees << " " << c.scale.x << "," << c.scale.y << " " << c.flipX << " point " << i;
        }
        EXPECT_TRUE(Near(Drawn(125, 50), Color::Black()));
    }
}

TEST_F(WorldTest, LayersDrawByOrderOverTheCameraBackground) {
    camera->backgroundColor = Color::Hex(0x336699);
    EXPECT_TRUE(Near(Drawn(5, 5), Color::Hex(0x336699)));

    // The higher layer is added first, so green on top proves that DrawOrder decides and not the
    // order of adding.
    FillLayer high(5, kGreen), low(2, kBlue);
    layers.Add(high);
    layers.Add(low);
    Add("under", SolidSprite(kRed), {0, 0}, {100, 100});
    EXPECT_TRUE(Near(Drawn(5, 5), kGreen));
    // Both layers are locals that end before the fixture's stack does, so each is removed before
    // the test returns.
    layers.Remove(high);
    EXPECT_TRUE(Near(Drawn(5, 5), kBlue));
    layers.Remove(low);
    EXPECT_TRUE(Near(Drawn(5, 5), kRed));  // the world layer, at order 0
}

TEST_F(WorldTest, ALayerThatGoesBeforeItsSpritesLeavesThemSafe) {
    SpriteRenderer* s = Add("tile", SolidSprite(kRed), {0, 0}, {2, 2});
    world.reset();
    EXPECT_EQ(scene.Service<WorldLayer>(), nullptr);
    EXPECT_EQ(layers.layerCount(), 0);
    // The renderer outlives its layer here, so toggling it must not reach for the destroyed one.
    s->SetEnabled(false);  // unregisters from nothing
    s->SetEnabled(true);
    EXPECT_TRUE(Near(Drawn(100, 50), Color::Black()));
}
