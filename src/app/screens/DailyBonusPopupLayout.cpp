/*
 * Builds the daily bonus popup: a title, a row for the tiles, a claim button and a close button.
 * The row stays empty here; the popup is given a template that makes one tile per call, and each
 * tile hands its parts to its DailyBonusItem through the item's fields. A tap on a tile and a
 * press of the claim button both end in that item's OnEventClicked, so claiming has one path.
 */
#include "app/screens/DailyBonusPopupLayout.h"

#include <cmath>
#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "localization/LanguageType.h"
#include "popups/DailyBonusItem.h"
#include "popups/DailyBonusPopup.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"

namespace tritile {

namespace {

// Narrow enough for the tallest phones, whose canvas is some 886 units wide.
constexpr Vec2 kPanel{860, 700};
constexpr Vec2 kTile{86, 200};
constexpr float kTileStep = 91;  // nine tiles and eight gaps: 814 units, inside the panel's rim
constexpr float kGiftIcon = 64;
constexpr float kMark = 52;

// A white tick on a green disc: the gift of that day was claimed.
Sprite CheckMark(float size) {
    return IconSprite("icon:check-disc:" + std::to_string(size), {size, size}, [](Vec2 u) {
        const float r = std::hypot(u.x - 0.5f, u.y - 0.5f);
        if (r > 0.48f) return Color::Clear();
        auto distance = [u](Vec2 a, Vec2 b) {
            const Vec2 ab = b - a, ap = u - a;
            const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
            return (ap - ab * t).Length();
        };
        // Two strokes meet at (0.43, 0.68), the lowest point, as y grows downwards here. The clamp
        // in distance() keeps to the segment, which gives round ends; 0.07 to either side makes a
        // stroke about 7 units wide at size 52.
        const bool tick = distance({0.27f, 0.52f}, {0.43f, 0.68f}) <= 0.07f ||
                          distance({0.43f, 0.68f}, {0.74f, 0.34f}) <= 0.07f;
        if (tick) return Color::White();
        return r > 0.42f ? Color::Hex(0x2e7d3a) : Color::Hex(0x4fb35a);
    });
}

// The veil has the button's size and its corner radius of 20, so it does not spill over the
// rounded corners. It starts inactive, and whatever is put on it later shows and hides with it.
GameObject* Overlay(GameObject& tile, const char* name, Color veil) {
    GameObject* overlay = Stretched(tile, name);
    AddImage(*overlay, Share(RoundedRectSprite(kTile, 20, Fill(veil))));
    overlay->SetActive(false);
    return overlay;
}

DailyBonusItem* BuildTile(GameObject& row, int day) {
    // `day` counts from 0, while the node and button names use day + 1. Day 4 is the middle of
    // nine, so day 0 sits at -364 and day 8 at 364; with half a tile of 43 beyond each, that makes
    // 814 units.
    const float x = (static_cast<float>(day) - 4) * kTileStep;
    GameObject* tile = Node(row, "Day " + std::to_string(day + 1), {0.5f, 0.5f}, kTile, {x, 0});
    auto* item = tile->AddComponent<DailyBonusItem>();

    // Today's gift glows gold around its tile.
    GameObject* glow = Node(*tile, "HighLight", {0.5f, 0.5f}, kTile + Vec2{12, 12});
    // Six units wider than the tile on each side, with the radius grown from 20 to 26 to match, so
    // the visible rim keeps an even width round the corners.
    AddImage(*glow, Share(RoundedRectSprite(kTile + Vec2{12, 12}, 26,
                                            Fill(palette::kGold, palette::kOrangeBottom))));
    item->highLightObj = glow;

    const ButtonLook look{.top = palette::kCream,
                          .bottom = Color::Hex(0xf3e6c9),
                          .rim = Color::Hex(0xd3bd92),
                          .rimWidth = 4,
                          .radius = 20};
    // The handler keeps a plain pointer to the item, which sits on the tile that is this button's
    // parent.
    Button* button = MakeButton(*tile, kDailyBonusTile + std::to_string(day + 1), {0.5f, 0.5f}, kTile, {},
                                look, [item] { item->OnEventClicked(); });
    GameObject& face = *button->gameObject();

    Text* caption =
        AddLabel(*Node(face, "Day", {0.5f, 1}, {76, 36}, {0, -30}), "Day", 25, palette::kDeepTeal);
    caption->bestFit = true;
    item->dayText = caption;
    GameObject* icon = Node(face, "Icon", {0.5f, 0.5f}, {kGiftIcon, kGiftIcon}, {0, 6});
    // There is no sprite yet, only the slot for one; preserveAspect keeps a gift's picture
    // undistorted in the square box.
    Image* picture = AddImage(*icon, nullptr);
    picture->preserveAspect = true;
    item->rewardIcon = picture;
    Text* amount =
        AddLabel(*Node(face, "Reward", {0.5f, 0}, {78, 40}, {0, 32}), "x0", 30, palette::kOrangeBottom);
    amount->bestFit = true;
    item->rewardText = amount;

    GameObject* claimed = Overlay(face, "Complete", Color::Hex(0x2b3a4a, 0.28f));
    AddImage(*Node(*claimed, "Check", {0.5f, 0.5f}, {kMark, kMark}, {0, 6}), Share(CheckMark(kMark)));
    item->completeObj = claimed;
    GameObject* locked = Overlay(face, "Locked", Color::Hex(0xfffaf0, 0.55f));
    // Hung from the top right corner so that it overlaps the gift icon's corner and leaves most of
    // the gift visible.
    AddImage(*Node(*locked, "Lock", {1, 1}, {36, 36}, {-20, -66}), Share(LockIcon(36)));
    item->lockedObj = locked;
    return item;
}

}  // namespace

DailyBonusPopup* BuildDailyBonusPopup(GameObject& canvas) {
    auto* popup = PopupFrame::Create<DailyBonusPopup>(canvas, "Daily Bonus Popup", kPanel);
    GameObject& panel = *popup->animContainer.get();

    Text* title = AddShadowedLabel(*Node(panel, "Title", {0.5f, 1}, {640, 110}, {0, -96}), "Text", {640, 110},
                                   {}, "Daily Bonus", 72, palette::kDeepTeal, Color::Hex(0xd8c8a8, 0.8f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::dailyBonus);

    // At 220 units the row is taller than the 212 of a glowing tile.
    GameObject* row = Node(panel, "Gifts", {0.5f, 0.5f}, {9 * kTileStep, kTile.y + 20}, {0, 30});
    popup->dailyBonusContainer = row;
    // Only stored here, not run. It captures nothing, so it can be called long after this function
    // has returned.
    popup->dailyBonusItemTemplate = [](GameObject& container, int day) { return BuildTile(container, day); };

    // The same claim as a tap on today's tile; with no tile due it does nothing.
    Button* claim =
        MakeButton(panel, kDailyBonusClaim, {0.5f, 0}, {400, 120}, {0, 100}, ButtonLook{}, [popup] {
            // The list is read at the press, so the button can be made before the tiles are. The
            // return ends the loop at the first match: one press claims at most one tile.
            for (DailyBonusItem* item : popup->dailyBonusItems)
                if (item->isComplete) return item->OnEventClicked();
        });
    Text* label = AddShadowedLabel(*claim->gameObject(), "Label", {340, 84}, {0, 2}, "CLAIM", 54,
                                   Color::White(), Color::Hex(0x1b4d22, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::claim);

    MakeIconButton(panel, kDailyBonusClose, {1, 1}, 100, {-40, -40}, Share(CloseIcon(80, palette::kTeal)),
                   [popup] { popup->Hide(false); });
    return popup;
}

}  // namespace tritile
