/*
 * Supplies the building blocks of the screens: nodes, images, labels and finished buttons. Node
 * and Stretched create and place a child, AddImage and AddLabel put a component on an existing
 * object, and MakeButton and MakeIconButton combine these. The functions that create or add
 * something return a pointer to it, so callers can adjust it afterwards.
 */
#include "app/screens/LayoutKit.h"

#include <utility>

#include "app/screens/ShadowText.h"
#include "localization/LanguageText.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/SoundButton.h"

namespace tritile {

// Moves the sprite into shared ownership, so several images can show one sprite and none of them
// can alter it.
std::shared_ptr<const Sprite> Share(Sprite sprite) {
    return std::make_shared<const Sprite>(std::move(sprite));
}

ShapeStyle Fill(Color top, std::optional<Color> bottom, float outlineWidth, Color outline) {
    ShapeStyle style;
    style.fill = top;
    style.fillBottom = bottom;
    style.outlineWidth = outlineWidth;
    style.outline = outline;
    return style;
}

// Both anchors are the same point, so sizeDelta is the node's actual size and does not depend on
// the parent's. The position is the offset from that anchor, with negative y going down.
GameObject* Node(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject* o = parent.CreateUIChild(std::move(name));
    o->rect()->anchorMin = o->rect()->anchorMax = anchor;
    o->rect()->sizeDelta = size;
    o->rect()->anchoredPosition = at;
    return o;
}

GameObject* Stretched(GameObject& parent, std::string name) {
    GameObject* o = parent.CreateUIChild(std::move(name));
    o->rect()->Stretch();
    return o;
}

Image* AddImage(GameObject& object, std::shared_ptr<const Sprite> sprite, bool catchesPointer) {
    auto* image = object.AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = catchesPointer;
    return image;
}

// Labels do not catch the pointer, so text on a button does not take the tap meant for it. As
// wrapping is off, long text stays on one line unless the caller changes that.
Text* AddLabel(GameObject& object, std::string text, float size, Color color, FontStyle style) {
    auto* label = object.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->fontStyle = style;
    label->color = color;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

Text* AddShadowedLabel(GameObject& parent, std::string name, Vec2 size, Vec2 at, std::string text,
                       float fontSize, Color color, Color shadow, float drop) {
    GameObject* holder = Node(parent, std::move(name), {0.5f, 0.5f}, size, at);
    // This label takes a copy of the text; the string is moved only into the second one, so the
    // two must keep this order.
    Text* under = AddLabel(*Stretched(*holder, "Shadow"), text, fontSize, shadow);
    under->gameObject()->rect()->anchoredPosition = {0, -drop};
    Text* top = AddLabel(*Stretched(*holder, "Text"), std::move(text), fontSize, color);
    auto* follow = under->gameObject()->AddComponent<ShadowText>();
    // The shadow keeps the upper label as its source. That label is the one returned, so callers
    // change it and not the shadow.
    follow->source = top;
    return top;
}

void Keyed(Text& label, LanguageType key) {
    label.gameObject()->AddComponent<LanguageText>()->languageType = key;
}

Button* MakeButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at,
                   const ButtonLook& look, std::function<void()> onClick) {
    GameObject* o = Node(parent, std::move(name), anchor, size, at);
    // A negative radius stands for half the height, which gives fully round ends: a button of 124
    // by 124 becomes a circle of radius 62.
    const float radius = look.radius < 0 ? size.y / 2 : look.radius;
    constexpr float kBlur = 16;
    // The node is larger than the button by the blur on every side, so a width of 124 becomes 156
    // and the soft edge is not cut off.
    GameObject* shadow = Node(*o, "Shadow", {0.5f, 0.5f}, size + Vec2{2 * kBlur, 2 * kBlur}, {0, -10});
    AddImage(*shadow, Share(ShadowSprite(size, radius, kBlur, Color::Black().WithAlpha(0.3f))));
    GameObject* body = Stretched(*o, "Body");
    AddImage(*body,
             Share(RoundedRectSprite(size, radius, Fill(look.top, look.bottom, look.rimWidth, look.rim))),
             true);
    // A soft gloss over the upper half makes the button read as raised.
    GameObject* gloss =
        Node(*o, "Gloss", {0.5f, 1}, {size.x - 2 * radius * 0.6f, size.y * 0.32f}, {0, -size.y * 0.2f});
    AddImage(*gloss, Share(RoundedRectSprite(
                         {size.x, size.y * 0.32f}, size.y * 0.16f,
                         Fill(Color::White().WithAlpha(0.32f), Color::White().WithAlpha(0.05f)))));
    auto* button = o->AddComponent<Button>();
    // The button component sits on the outer object, but its target graphic is the body, the image
    // told to catch the pointer.
    button->targetGraphic = body->GetComponent<Image>();
    o->AddComponent<SoundButton>();
    // An empty function is not registered, because calling one would throw on the first tap.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Button* MakeIconButton(GameObject& parent, std::string name, Vec2 anchor, float diameter, Vec2 at,
                       std::shared_ptr<const Sprite> icon, std::function<void()> onClick) {
    ButtonLook look;
    look.top = palette::kCream;
    look.bottom = Color::Hex(0xf0e2c4);
    look.rim = Color::Hex(0xd3bd92);
    look.rimWidth = 5;
    Button* button =
        MakeButton(parent, std::move(name), anchor, {diameter, diameter}, at, look, std::move(onClick));
    // The picture is sized by the button and not by the sprite: at a diameter of 100 it is 62
    // wide, whatever size the icon was made for.
    GameObject* picture =
        Node(*button->gameObject(), "Icon", {0.5f, 0.5f}, {diameter * 0.62f, diameter * 0.62f});
    AddImage(*picture, std::move(icon));
    return button;
}

}  // namespace tritile
