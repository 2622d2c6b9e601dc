#include "app/screens/HeaderPieces.h"

#include <string>

#include "app/screens/FreeGoldPopupLayout.h"
#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/KeyShortcut.h"
#include "runtime/ui/Text.h"
#include "ui/ButtonTarget.h"
#include "ui/PopupManager.h"
#include "ui/SoundButton.h"
#include "ui/screens/MenuScreen.h"

namespace tritile {

namespace {

constexpr float kButton = 124;
constexpr Vec2 kLeftCorner{96, -96};  // from the upper-left corner
// Narrow enough to clear the board screen's level title on the narrowest screens.
constexpr Vec2 kGoldSize{184, 80};
constexpr Vec2 kGoldAt{-112, -96};  // from the upper-right corner

GameObject* CornerButton(Scene& scene, GameObject& canvas, const char* name, Sprite icon) {
    GameObject* button =
        MakeIconButton(canvas, name, {0, 1}, kButton, kLeftCorner, Share(std::move(icon)), [&scene] {
            if (PopupManager* popups = PopupManager::Instance(scene)) popups->Show("setting");
        })->gameObject();
    button->AddComponent<ButtonTarget>()->popupId = "setting";
    return button;
}

// A tap on the gold display offers free gold; a small plus on its edge says it can be tapped. It tints
// rather than shrinks when pressed, as it pulses its scale for gold that lands or is short.
GameObject* BuildGold(Scene& scene, GameObject& canvas, GameManager& game) {
    GameObject* gold = Node(canvas, "Gold", {1, 1}, kGoldSize, kGoldAt);
    Image* pill =
        AddImage(*gold,
                 Share(RoundedRectSprite(kGoldSize, kGoldSize.y / 2,
                                         Fill(Color::Hex(0x16343a, 0.62f), Color::Hex(0x0e2529, 0.62f), 3,
                                              Color::White().WithAlpha(0.35f)))),
                 true);
    auto* button = gold->AddComponent<Button>();
    button->transition = ButtonTransition::ColorTint;
    button->targetGraphic = pill;
    button->onClick.AddListener([&scene] {
        if (PopupManager* popups = PopupManager::Instance(scene)) popups->Show(kFreeGoldPopupId);
    });
    gold->AddComponent<SoundButton>();
    GameObject* plus = Node(*gold, "Plus", {1, 0}, {44, 44}, {-6, 8});
    AddImage(*plus,
             Share(CircleSprite(44, Fill(palette::kGreenTop, palette::kGreenBottom, 3, palette::kGreenRim))));
    AddImage(*Node(*plus, "Across", {0.5f, 0.5f}, {24, 7}),
             Share(RoundedRectSprite({24, 7}, 3, Fill(Color::White()))));
    AddImage(*Node(*plus, "Down", {0.5f, 0.5f}, {7, 24}),
             Share(RoundedRectSprite({7, 24}, 3, Fill(Color::White()))));
    GameObject* coin = Node(*gold, "Coin", {0, 0.5f}, {84, 84}, {44, 0});
    AddImage(*coin, Share(CoinIcon(84)));
    // Between the coin and the plus, so a long amount shrinks rather than runs under the plus.
    GameObject* amount = Node(*gold, "Amount", {1, 0.5f}, {68, 64}, {-64, 1});
    Text* label = AddLabel(*amount, std::to_string(game.GetDataInGame().gold), 46, Color::White());
    label->bestFit = true;
    game.goldText = label;
    game.goldContainer = gold;
    game.goldIconPoint = coin;
    return gold;
}

}  // namespace

void BuildHeaderPieces(Scene& scene, GameObject& canvas, GameManager& game, MenuScreen& menu) {
    if (game.headerObjs.size() < 7) game.headerObjs.resize(7);
    const Color ink = palette::kTeal;
    game.headerObjs[1] =
        MakeIconButton(canvas, "Back", {0, 1}, kButton, kLeftCorner, Share(BackIcon(80, ink)), [&menu] {
            menu.OnEventBack();
        })->gameObject();
    game.headerObjs[2] = CornerButton(scene, canvas, "Settings", GearIcon(80, ink));
    game.headerObjs[4] = CornerButton(scene, canvas, "Pause", PauseIcon(80, ink));
    game.headerObjs[4]->AddComponent<KeyShortcut>()->key = ' ';
    GameObject* gold = BuildGold(scene, canvas, game);
    game.headerObjs[5] = gold;
    game.headerObjs[6] = gold;
}

}  // namespace tritile
