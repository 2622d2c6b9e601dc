/*
 * Puts a play badge and a translated label on a button with the default look, then attaches the
 * component that governs when it can be pressed. The caller's handler goes straight to MakeButton.
 */
#include "app/screens/WatchVideoButton.h"

#include <utility>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "localization/LanguageType.h"
#include "popups/ButtonWatchAds.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"

namespace tritile {

Button* MakeWatchVideoButton(GameObject& parent, std::string name, Vec2 size, Vec2 at,
                             std::function<void()> onClick) {
    Button* watch =
        MakeButton(parent, std::move(name), {0.5f, 0.5f}, size, at, ButtonLook{}, std::move(onClick));
    // Greyed while it waits for a video, so the player sees why a tap does nothing.
    watch->transition = ButtonTransition::ColorTint;
    GameObject* button = watch->gameObject();
    // The badge scales with the height: on a button 100 high it is 71 across, centred 53 from the
    // left edge.
    const float badgeSize = size.y * 0.71f;
    GameObject* badge = Node(*button, "Video", {0, 0.5f}, {badgeSize, badgeSize}, {size.y * 0.53f, 0});
    AddImage(*badge, Share(CircleSprite(badgeSize, Fill(Color::White(), Color::Hex(0xe6f6dc)))));
    AddImage(*Node(*badge, "Arrow", {0.5f, 0.5f}, {badgeSize * 0.6f, badgeSize * 0.6f}, {3, 0}),
             Share(PlayIcon(badgeSize * 0.6f, palette::kGreenBottom)));
    // The width must exceed 160. At 400 by 100 the label runs from 130 to 370, clear of the badge,
    // which ends at 88.5.
    Text* label = AddShadowedLabel(*button, "Label", {size.x - 160, size.y * 0.68f}, {50, 2}, "WATCH", 50,
                                   Color::White(), Color::Hex(0x1b4d22, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::watch);
    button->AddComponent<ButtonWatchAds>();
    return watch;
}

}  // namespace tritile
