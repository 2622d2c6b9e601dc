/*
 * Checks the draw calls that images and labels send out: their kind, their place, and their
 * colour, fill or style. The tests put components on the fixture's canvas, draw, and read the
 * calls back from the recording target; an index into the calls follows the order in which the
 * boxes were made. Asserting the number of calls first keeps the indexing in range and shows that
 * a component with nothing to draw sends none. Boxes sit in the middle of a 1080 x 1920 screen, at
 * (540, 960), unless a test sets another size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// The painter leaves the surface as it is, since the tests look at the sprite's size and identity
// and not at its pixels.
std::shared_ptr<const Sprite> Picture(Vec2 size) {
    return std::make_shared<const Sprite>(Sprite::FromPainter("test-picture", size, [](SDL_Surface&) {}));
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

}  // namespace

TEST(Image, WithoutSpriteFillsItsRectangleInItsColourTimesOpacity) {
    UiFixture ui;
    GameObject* box = ui.Box("box", nullptr, 0, 0, 100, 50);
    auto* image = box->AddComponent<Image>();
    image->color = Color::Hex(0xff0000, 0.8f);
    // A group on the image's own object counts too: 0.8 * 0.5 gives the alpha of 0.4, while red
    // stays at 1 because opacity is not multiplied into the colour channels.
    box->AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.Draw();
    ASSERT_EQ(ui.target.calls.size(), 1u);
    EXPECT_EQ(ui.target.calls[0].kind, DrawCall::Kind::Fill);
    ExpectRect(ui.target.calls[0].rect, {490, 935, 100, 50});
    EXPECT_FLOAT_EQ(ui.target.calls[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(ui.target.calls[0].color.r, 1);
}

TEST(Image, PlainFilledBarShowsItsFillAmount) {
    struct Case {
        FillMethod method;
        bool fromEnd;
        Rect expected;  // of a 100 x 50 bar at (490, 935) on screen, a quarter full
    };
    // A quarter is 25 of the 100 pixels across or 12.5 of the 50 down. From the end, the
    // horizontal bar starts at 490 + 75 = 565. The vertical one normally starts at 935 + 37.5 =
    // 972.5 and moves up to 935.
    const Case cases[] = {
        {FillMethod::Horizontal, false, {490, 935, 25, 50}},
        {FillMethod::Horizontal, true, {565, 935, 25, 50}},
        {FillMethod::Vertical, false, {490, 972.5f, 100, 12.5f}},  // from the bottom of the screen rectangle
        {FillMethod::Vertical, true, {490, 935, 100, 12.5f}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that the recorded calls start empty.
        UiFixture ui;
        auto* image = ui.Box("bar", nullptr, 0, 0, 100, 50)->AddComponent<Image>();
        image->type = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillFromEnd = c.fromEnd;
        image->fillAmount = 0.25f;
        ui.Draw();
        ASSERT_EQ(ui.target.calls.size(), 1u);
        ExpectRect(ui.target.calls[0].rect, c.expected);
    }
}

TEST(Image, DrawsItsSpriteRotatedFittedOrFilled) {
    UiFixture ui;
    auto wide = Picture({200, 100});
    GameObject* plain = ui.Box("plain", nullptr, 0, 0, 100, 100);
    plain->SetLocalRotation(-30);
    plain->AddComponent<Image>()->sprite = wide;
    auto* fitted = ui.Box("fitted", nullptr, 0, 0, 100, 100)->AddComponent<Image>();
    fitted->sprite = wide;
    fitted->preserveAspect = true;
    auto* filled = ui.Box("filled", nullptr, 0, 0, 100, 100)->AddComponent<Image>();
    filled->sprite = wide;
    filled->type = ImageType::Filled;
    filled->fillMethod = FillMethod::Radial360;
    filled->fillAmount = 0.6f;
    auto* empty = ui.Box("empty", nullptr, 0, 0, 100, 100)->AddComponent<Image>();
    empty->sprite = wide;
    empty->type = ImageType::Filled;
    empty->fillAmount = 0;
    ui.Draw();
    // Four images but three calls: a fill amount of 0 sends nothing.
    ASSERT_EQ(ui.target.calls.size(), 3u);
    EXPECT_EQ(ui.target.calls[0].kind, DrawCall::Kind::Sprite);
    EXPECT_EQ(ui.target.calls[0].sprite, wide.get());
    // The sign flips because y grows downwards on screen.
    EXPECT_NEAR(ui.target.calls[0].degrees, 30, 1e-3f);
    ExpectRect(ui.target.calls[0].rect, {490, 910, 100, 100});
    // The sprite is twice as wide as high, so 100 across leaves 50 down, centred: y goes from 910
    // to 935. The plain image above is stretched over the whole square instead.
    ExpectRect(ui.target.calls[1].rect, {490, 935, 100, 50});
    EXPECT_EQ(ui.target.calls[2].kind, DrawCall::Kind::SpriteFilled);
    EXPECT_EQ(ui.target.calls[2].method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(ui.target.calls[2].amount, 0.6f);
}

TEST(Text, DrawsAtItsSizeInPixelsWithItsStyle) {
    UiFixture ui;
    ui.scene.SetScreenSize({2160, 3840});
    ui.canvasObject->AddComponent<CanvasScaler>();  // two pixels a unit
    auto* label = ui.Box("label", nullptr, 0, 0, 400, 60)->AddComponent<Text>();
    // A hex escape in C++ swallows every hex digit after it, so the space that follows this one
    // has to stay in front of a letter from a to f.
    label->text = "Level 12 \xC2\xB7 héllo";
    label->fontSize = 30;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::UpperLeft;
    label->bestFit = true;
    label->color = Color::Black();
    ui.Box("blank", nullptr, 0, 0, 400, 60)->AddComponent<Text>();  // nothing to draw
    ui.Frame();
    ui.Draw();
    ASSERT_EQ(ui.target.calls.size(), 1u);
    const DrawCall& call = ui.target.calls[0];
    EXPECT_EQ(call.kind, DrawCall::Kind::Text);
    EXPECT_EQ(call.text, label->text);
    // 30 units at two pixels a unit.
    EXPECT_FLOAT_EQ(call.style.pixelSize, 60);
    EXPECT_EQ(call.style.fontStyle, FontStyle::Bold);
    EXPECT_EQ(call.style.align, TextAlign::UpperLeft);
    EXPECT_TRUE(call.style.shrinkToFit);
    ExpectRect(call.rect, {1080 - 400, 1920 - 60, 800, 120});
}
