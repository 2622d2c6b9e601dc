/*
 * Builds the whole scene in one pass: camera and event system, three stacked tiles, then a canvas
 * with a title and a tappable button. MakeTile hangs a tile's sprites under one parent, so Bounce
 * moves them all through that parent. Panel places the interface boxes, and the caller adds the
 * image, text or button to them. After the build returns, the callbacks keep the motion and the
 * tap count going, using the scene and its objects by reference or pointer.
 */
#include "app/DemoScene.h"

#include "app/screens/LayoutKit.h"

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/render/EmojiSprite.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/UIAnimation.h"

namespace tritile {

namespace {

// A tile: a light rounded face over a darker edge and a soft shadow, the emoji in the middle.
GameObject* MakeTile(Scene& scene, FontLibrary& fonts, const char* face, Vec3 at, int order) {
    static constexpr float kSize = 1.3f;
    GameObject* tile = scene.CreateObject(std::string("tile ") + face);
    tile->SetLocalPosition(at);
    auto add = [&](const char* name, Sprite sprite, Vec2 size, Vec3 offset, int layer) {
        GameObject* part = tile->CreateChild(name);
        part->SetLocalPosition(offset);
        auto* r = part->AddComponent<SpriteRenderer>(std::move(sprite), size);
        // Four consecutive orders per tile keep its parts together: order 1 takes 4 to 7, order 2
        // takes 8 to 11, so a tile's shadow falls over the whole tile below.
        r->sortingOrder = order * 4 + layer;
    };
    add("shadow", ShadowSprite({120, 120}, 20, 14), {kSize * 1.25f, kSize * 1.25f}, {0.05f, -0.1f}, 0);
    add("edge", RoundedRectSprite({120, 120}, 20, Fill(Color::Hex(0xb9a27e))), {kSize, kSize}, {0, -0.08f},
        1);
    add("face",
        RoundedRectSprite({120, 120}, 20,
                          Fill(Color::Hex(0xfffaf0), Color::Hex(0xf1e6d0), 2, Color::Hex(0xd8c8a8))),
        {kSize, kSize}, {}, 2);
    add("emoji", EmojiSprite(fonts, face), {kSize * 0.72f, kSize * 0.72f}, {}, 3);
    return tile;
}

// Each finished leg starts the next with the ends swapped, so the motion has no end of its own.
// Only b is a target; a is kept for the way back. The tile is captured by reference and must
// outlive the tween.
void Bounce(Scene& scene, GameObject& tile, Vec3 a, Vec3 b) {
    scene.tweener().Move(tile, b, 1.2f).SetEase(Ease::InOutSine).OnComplete([&scene, &tile, a, b] {
        Bounce(scene, tile, b, a);
    });
}

GameObject* Panel(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject* o = parent.CreateUIChild(name);
    // Both anchors share one point, so sizeDelta is the box's own size, not an addition to the
    // parent's.
    o->rect()->anchorMin = o->rect()->anchorMax = anchor;
    o->rect()->sizeDelta = size;
    o->rect()->anchoredPosition = at;
    return o;
}

}  // namespace

void BuildDemoScene(Scene& scene, FontLibrary& fonts) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::Hex(0x2b4a6f);
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

    // Three overlapping tiles: the later one in drawing order lies on top.
    MakeTile(scene, fonts, "🍄", {-0.9f, 0.6f}, 1);
    MakeTile(scene, fonts, "🐢", {0, 0.3f}, 2);
    GameObject* moving = MakeTile(scene, fonts, "⭐", {0.9f, 0}, 3);
    Bounce(scene, *moving, {0.9f, 0, 0}, {0.9f, -1.6f, 0});

    GameObject* root = scene.CreateUIObject("Canvas");
    root->AddComponent<Canvas>()->sortingOrder = 10;
    auto* scaler = root->AddComponent<CanvasScaler>();
    // A 1080 by 1920 screen gives 0.5625; 1920 by 1080 gives 1.78, clamped to 1. The ratio is read
    // once, so the screen size must be known before the build.
    scaler->matchWidthOrHeight = std::clamp(scene.screenSize().x / scene.screenSize().y, 0.f, 1.f);

    GameObject* titleBar = Panel(*root, "Title", {0.5f, 1}, {900, 220}, {0, -200});
    titleBar->AddComponent<Image>()->sprite = std::make_shared<Sprite>(
        RoundedRectSprite({900, 220}, 60, Fill(Color::Hex(0xffffff, 0.92f), Color::Hex(0xe8eef7, 0.92f))));
    GameObject* titleText = Panel(*titleBar, "Label", {0.5f, 0.5f}, {840, 180}, {});
    auto* title = titleText->AddComponent<Text>();
    title->text = "Tritile · Тритайл";
    title->fontSize = 84;
    title->fontStyle = FontStyle::Bold;
    title->color = Color::Hex(0x24476b);
    title->raycastTarget = false;

    GameObject* buttonObject = Panel(*root, "Button", {0.5f, 0}, {520, 170}, {0, 330});
    auto* buttonImage = buttonObject->AddComponent<Image>();
    buttonImage->sprite = std::make_shared<Sprite>(RoundedRectSprite(
        {520, 170}, 85, Fill(Color::Hex(0x7ed957), Color::Hex(0x3fa34d), 6, Color::Hex(0x2e7d32))));
    auto* button = buttonObject->AddComponent<Button>();
    GameObject* labelObject = Panel(*buttonObject, "Label", {0.5f, 0.5f}, {480, 150}, {0, 6});
    auto* label = labelObject->AddComponent<Text>();
    label->text = "Tap me";
    label->fontSize = 64;
    label->fontStyle = FontStyle::Bold;
    // The label covers most of the button, so it stays out of hit tests and taps reach the image
    // beneath.
    label->raycastTarget = false;
    // Copies of the listener share this one count, which lives as long as they do.
    auto taps = std::make_shared<int>(0);
    button->onClick.AddListener([label, taps] { label->text = "Tapped " + std::to_string(++*taps) + "×"; });

    // Without an ad provider the scene is built the same, with no banner.
    if (auto* ads = scene.Service<AdProvider>()) {
        ads->StartAds();
        ads->ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    }

    // The button breathes forever: a reversing scale loop on each axis.
    for (auto* pulse : {UIAnimation::ScaleX(*buttonObject, 1, 1.08f, 0.6f),
                        UIAnimation::ScaleY(*buttonObject, 1, 1.08f, 0.6f)}) {
        pulse->loopType = UIAnimation::LoopType::Reverse;
        pulse->style = UIAnimation::Style::EaseOut;
        pulse->Play();
    }
}

}  // namespace tritile
