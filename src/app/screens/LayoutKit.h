#pragma once
// The pieces the screen and popup layouts are made of: placed nodes, images, labels with a soft drop shadow,
// rounded buttons with a shadow and a click sound, and the palette they share.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Math.h"
#include "runtime/render/DrawTarget.h"
#include "runtime/render/ShapeSprites.h"

namespace tritile {

class Button;
class Image;
class Sprite;
class Text;
enum class LanguageType : int;

namespace palette {
inline constexpr Color kInk = Color::Hex(0x2b3a4a);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kTeal = Color::Hex(0x2f7f86);
inline constexpr Color kDeepTeal = Color::Hex(0x1d5a60);
inline constexpr Color kGreenTop = Color::Hex(0x8ee05f);
inline constexpr Color kGreenBottom = Color::Hex(0x3fa34d);
inline constexpr Color kGreenRim = Color::Hex(0x2e7d3a);
inline constexpr Color kOrangeTop = Color::Hex(0xffc65c);
inline constexpr Color kOrangeBottom = Color::Hex(0xf0862a);
inline constexpr Color kOrangeRim = Color::Hex(0xc4621a);
inline constexpr Color kGold = Color::Hex(0xffd45c);
}  // namespace palette

struct ButtonLook {
    Color top = palette::kGreenTop;
    std::optional<Color> bottom = palette::kGreenBottom;
    Color rim = palette::kGreenRim;
    float rimWidth = 6;
    float radius = -1;  // negative: half the height, a pill
};

std::shared_ptr<const Sprite> Share(Sprite sprite);
ShapeStyle Fill(Color top, std::optional<Color> bottom = {}, float outlineWidth = 0, Color outline = {});

// A node anchored at `anchor` of its parent (both anchors the same point), `size` units, its pivot at `at`.
GameObject* Node(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at = {});
GameObject* Stretched(GameObject& parent, std::string name);
Image* AddImage(GameObject& object, std::shared_ptr<const Sprite> sprite, bool catchesPointer = false);
Text* AddLabel(GameObject& object, std::string text, float size, Color color,
               FontStyle style = FontStyle::Bold);
// A label over a darker copy of itself, `drop` units lower: legible on any background. Returns the top one.
Text* AddShadowedLabel(GameObject& parent, std::string name, Vec2 size, Vec2 at, std::string text,
                       float fontSize, Color color, Color shadow, float drop = 6);
// Keeps a label in the player's language.
void Keyed(Text& label, LanguageType key);

// A rounded button with a soft shadow, the click sound and `onClick`. Its content goes under the object.
Button* MakeButton(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at,
                   const ButtonLook& look, std::function<void()> onClick);
// A round button showing one icon.
Button* MakeIconButton(GameObject& parent, std::string name, Vec2 anchor, float diameter, Vec2 at,
                       std::shared_ptr<const Sprite> icon, std::function<void()> onClick);

}  // namespace tritile
