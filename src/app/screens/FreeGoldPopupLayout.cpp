/*
 * Builds the free gold popup from top to bottom and ties it to the game in two places: the coin's
 * node is stored in the game manager, and the watch button calls back into it. The amount on the
 * badge comes from the manager's own constant.
 */
#include "app/screens/FreeGoldPopupLayout.h"

#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/WatchVideoButton.h"
#include "game/GameManager.h"
#include "localization/LanguageType.h"
#include "popups/FreeGoldPopup.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"

namespace tritile {

namespace {

constexpr Vec2 kPanel{820, 1000};
constexpr float kCoin = 250;

void BuildTitle(GameObject& panel) {
    GameObject* holder = Node(panel, "Title", {0.5f, 1}, {560, 110}, {0, -96});
    Text* title = AddShadowedLabel(*holder, "Text", {560, 110}, {}, "FREE GOLD", 72, palette::kDeepTeal,
                                   Color::Hex(0xd8c8a8, 0.8f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::freeGoldTitle);
}

// A coin in a warm halo with the amount on a badge below: the gold the video pays, before the words say so.
GameObject* BuildCoin(GameObject& panel, int amount) {
    // The halo is 370 units across, 60 more than the coin on each side. Coin and badge are its
    // children, so moving the halo moves all three.
    GameObject* halo = Node(panel, "Halo", {0.5f, 1}, {kCoin + 120, kCoin + 120}, {0, -360});
    AddImage(*halo, Share(CircleSprite(kCoin + 120, Fill(Color::Hex(0xfff1c2), Color::Hex(0xffe08a)))));
    GameObject* coin = Node(*halo, "Coin", {0.5f, 0.5f}, {kCoin, kCoin});
    AddImage(*coin, Share(CoinIcon(kCoin)));
    GameObject* badge = Node(*halo, "Amount", {0.5f, 0}, {200, 84}, {0, 6});
    // A radius of 42 is half the badge's height of 84, which turns its ends into half circles.
    AddImage(*badge,
             Share(RoundedRectSprite(
                 {200, 84}, 42, Fill(palette::kOrangeTop, palette::kOrangeBottom, 5, palette::kOrangeRim))));
    // The amount is written once, while building, and has no language key.
    Text* label = AddShadowedLabel(*badge, "Label", {176, 70}, {0, 2}, "+" + std::to_string(amount), 54,
                                   Color::White(), Color::Hex(0x7a3a0c, 0.5f), 4);
    label->bestFit = true;
    return coin;
}

}  // namespace

FreeGoldPopup* BuildFreeGoldPopup(GameObject& canvas, GameManager& game) {
    auto* popup = PopupFrame::Create<FreeGoldPopup>(canvas, "Free Gold Popup", kPanel);
    GameObject& panel = *popup->animContainer.get();
    BuildTitle(panel);
    game.freeGoldPoint = BuildCoin(panel, game.GOLD_FREE_WATCH_VIDEO);

    // Wrapped, not shrunk: a language may say the offer in a long sentence. Just clear of the amount's badge.
    GameObject* offer = Node(panel, "Offer", {0.5f, 0.5f}, {720, 200}, {0, -176});
    // Starts empty and without a language key, unlike the title; the popup gets the text object
    // itself through goldText.
    Text* text = AddLabel(*offer, "", 46, palette::kInk, FontStyle::Regular);
    text->wrap = true;
    popup->goldText = text;

    // The handler holds the game manager by reference, so the manager has to outlive this button.
    MakeWatchVideoButton(panel, "Watch Free Gold", {460, 132}, {0, -365},
                         [&game] { game.OnEventEarnFreeGold(); });
    MakeIconButton(panel, "Close Free Gold", {1, 1}, 100, {-40, -40}, Share(CloseIcon(80, palette::kTeal)),
                   [popup] { popup->Hide(false); });
    return popup;
}

}  // namespace tritile
