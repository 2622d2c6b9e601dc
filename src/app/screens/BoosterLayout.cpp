/*
 * Builds the booster buttons and two popups out of layout helpers, then hands the pieces that
 * change at run time to the managers and popups that drive them. A booster is known by its index
 * from 0 to 2, which picks its name, key, place and icon, is passed to OnEventUseBooster on a
 * press, and is its position in the lists filled here. Each booster gets a normal button and a
 * highlighted copy with the same callback. The popups' buttons call straight back into their own
 * popup.
 */
#include "app/screens/BoosterLayout.h"

#include <memory>
#include <string>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "localization/LanguageType.h"
#include "popups/SecondChancePopup.h"
#include "popups/TutorialBoosterPopup.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/KeyShortcut.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"

namespace tritile {

namespace {

constexpr float kButton = 132;
// Centres from the bottom middle of the board screen, under the tray and clear of the banner.
constexpr Vec2 kBoosterAt[3] = {{-240, 222}, {0, 222}, {240, 222}};
// Index i must mean the same booster here, in kKeys, in kBoosterAt and in BoosterIcon, so reorder
// them together. The names also become object names, with suffixes for the copies and
// introductions.
constexpr const char* kNames[3] = {"Undo", "Hint", "Shuffle"};
constexpr char kKeys[3] = {'u', 'h', 's'};

// Paints the icon anew at the size asked for, so the 230-unit introduction picture is not a
// stretched button icon. Any index but 0 and 1 gets the shuffle icon.
std::shared_ptr<const Sprite> BoosterIcon(int index, float size) {
    switch (index) {
        case 0:
            return Share(UndoIcon(size));
        case 1:
            return Share(HintIcon(size));
        default:
            return Share(ShuffleIcon(size));
    }
}

// Shared by a button and its highlighted copy, so that the copy looks like the button it lies
// over.
ButtonLook Cream() {
    ButtonLook look;
    look.top = palette::kCream;
    look.bottom = Color::Hex(0xf0e2c4);
    look.rim = Color::Hex(0xd3bd92);
    look.rimWidth = 5;
    look.radius = 40;
    return look;
}

// The count, a green pill at the top right.
Text* CountBadge(GameObject& button, GameObject*& badge) {
    // The pill goes out through `badge` and its text is the return value, so the caller can keep
    // both the object and the label.
    badge = Node(button, "Owned", {1, 1}, {84, 56}, {-10, -22});
    AddImage(*badge,
             Share(RoundedRectSprite(
                 {84, 56}, 28, Fill(palette::kGreenTop, palette::kGreenBottom, 4, palette::kGreenRim))));
    return AddLabel(*Node(*badge, "Count", {0.5f, 0.5f}, {76, 52}, {0, 1}), "x0", 36, Color::White());
}

// The price, a gold pill with a coin across the bottom edge.
Text* PriceBadge(GameObject& button, GameObject*& badge) {
    badge = Node(button, "Price", {0.5f, 0}, {120, 54}, {0, 4});
    AddImage(*badge,
             Share(RoundedRectSprite(
                 {120, 54}, 27, Fill(palette::kOrangeTop, palette::kOrangeBottom, 4, palette::kOrangeRim))));
    // The coin spans 6 to 46 from the pill's left edge; the label, 64 wide and 18 right of the
    // middle, spans 46 to 110, so the two meet without overlapping.
    AddImage(*Node(*badge, "Coin", {0, 0.5f}, {40, 40}, {26, 0}), Share(CoinIcon(40)));
    return AddLabel(*Node(*badge, "Gold", {0.5f, 0.5f}, {64, 50}, {18, 1}), "50", 34, Color::White());
}

}  // namespace

void BuildBoosterButtons(GameObject& screen, GameObject& highlights, BoosterManager& boosters,
                         GameManager& game) {
    GameObject* row = Node(screen, "Boosters", {0.5f, 0}, {0, 0});
    GameObject* shine = Node(highlights, "Booster Highlights", {0.5f, 0}, {0, 0});
    // Emptied first, so that building again replaces the entries instead of adding three more and
    // breaking the match between position and booster index.
    boosters.buttonsAction.clear();
    boosters.hintInfors.clear();
    game.pointsBooster.clear();
    // The click handlers outlive this call, so they copy this pointer and the index; the manager
    // must live as long as the buttons.
    BoosterManager* manager = &boosters;
    for (int i = 0; i < 3; ++i) {
        HintInfor infor;
        // The enum value is one more than the index: button 0 carries type 1 and button 2 type 3.
        infor.boosterType = static_cast<BoosterType>(i + 1);
        Button* button = MakeButton(*row, kNames[i], {0.5f, 0.5f}, {kButton, kButton}, kBoosterAt[i], Cream(),
                                    [manager, i] { manager->OnEventUseBooster(i); });
        GameObject& b = *button->gameObject();
        b.AddComponent<KeyShortcut>()->key = kKeys[i];
        AddImage(*Node(b, "Icon", {0.5f, 0.5f}, {kButton * 0.7f, kButton * 0.7f}, {0, 6}),
                 BoosterIcon(i, kButton * 0.7f));
        // One variable receives each pill in turn, so it has to be stored in `infor` before the
        // next badge call overwrites it.
        GameObject* badge = nullptr;
        infor.ownedText = CountBadge(b, badge);
        infor.boosterOwnedObj = badge;
        infor.buyText = PriceBadge(b, badge);
        infor.buyBoosterObj = badge;
        // Locked: the picture dimmed under a veil with a padlock.
        GameObject* lock = Node(b, "Locked", {0.5f, 0.5f}, {kButton, kButton});
        AddImage(*lock, Share(RoundedRectSprite({kButton, kButton}, 40, Fill(Color::Hex(0x2b3a4a, 0.62f)))));
        AddImage(*Node(*lock, "Padlock", {0.5f, 0.5f}, {72, 72}), Share(LockIcon(72)));
        infor.lockedObj = lock;

        // The highlight: the same button above the popups, ringed in gold, pressable while it shows.
        GameObject* glow = Node(*shine, std::string(kNames[i]) + " Highlight", {0.5f, 0.5f},
                                {kButton + 44, kButton + 44}, kBoosterAt[i]);
        auto* group = glow->AddComponent<CanvasGroup>();
        // Hidden through its group instead of being deactivated; the group is stored as
        // infor.tutorial, the handle for showing it.
        GameManager::VisibleCanvasGroup(*group, false);
        // The gold panel is 132 + 44 = 176 across behind a 132 button, which leaves a ring 22 wide
        // on every side.
        AddImage(*glow,
                 Share(RoundedRectSprite({kButton + 44, kButton + 44}, 64,
                                         Fill(palette::kGold.WithAlpha(0.9f), Color::Hex(0xffb400, 0.9f)))));
        Button* copy = MakeButton(*glow, std::string(kNames[i]) + " Try", {0.5f, 0.5f}, {kButton, kButton},
                                  {}, Cream(), [manager, i] { manager->OnEventUseBooster(i); });
        copy->gameObject()->AddComponent<KeyShortcut>()->key =
            kKeys[i];  // only one of the two is ever uncovered
        AddImage(*Node(*copy->gameObject(), "Icon", {0.5f, 0.5f}, {kButton * 0.7f, kButton * 0.7f}, {0, 6}),
                 BoosterIcon(i, kButton * 0.7f));
        // Both pills of the normal button are stored by now, so `badge` may be overwritten. Of the
        // copy's pill just the text is kept, and the copy has no price or lock.
        infor.ownedTutorialText = CountBadge(*copy->gameObject(), badge);
        infor.tutorial = group;

        boosters.buttonsAction.emplace_back(button);
        // Moved in last, once all its fields are set; `infor` must not be read after this.
        boosters.hintInfors.push_back(std::move(infor));
        game.pointsBooster.emplace_back(&b);
    }
}

TutorialBoosterPopup* BuildTutorialBoosterPopup(GameObject& canvas) {
    auto* popup = PopupFrame::Create<TutorialBoosterPopup>(canvas, "Tutorial Booster Popup", {820, 640});
    GameObject& panel = *popup->animContainer.get();
    // The three introductions fill the same panel and lie on top of each other, so one at a time
    // should be active. Their texts start empty, and both lists follow the booster index.
    for (int i = 0; i < 3; ++i) {
        GameObject* infor = Stretched(panel, std::string(kNames[i]) + " Introduction");
        AddImage(*Node(*infor, "Icon", {0.5f, 0.5f}, {230, 230}, {0, 150}), BoosterIcon(i, 230));
        Text* text = AddLabel(*Node(*infor, "Infor", {0.5f, 0.5f}, {740, 190}, {0, -70}), "", 44,
                              palette::kInk, FontStyle::Regular);
        text->wrap = true;  // on one line a long language would shrink it to half its size
        text->bestFit = true;
        popup->boosterInfors.emplace_back(infor);
        popup->inforTexts.emplace_back(text);
    }
    MakeButton(panel, "Got It", {0.5f, 0}, {300, 112}, {0, 90}, ButtonLook{},
               [popup] { popup->OnEventClose(); });
    // Finds the button by name, so this string must match the one given to MakeButton just above.
    AddShadowedLabel(*panel.Find("Got It"), "Label", {240, 80}, {0, 2}, "OK", 50, Color::White(),
                     Color::Hex(0x1b4d22, 0.45f), 4);
    return popup;
}

SecondChancePopup* BuildSecondChancePopup(GameObject& canvas) {
    auto* popup = PopupFrame::Create<SecondChancePopup>(canvas, "Second Chance Popup", {840, 820});
    popup->canBackClosePopup = false;  // watching or giving up are the only ways on
    GameObject& panel = *popup->animContainer.get();
    Text* title = AddShadowedLabel(panel, "Title", {720, 100}, {0, 320}, "Out Of Move", 64,
                                   palette::kOrangeBottom, Color::Hex(0x7a3a0c, 0.3f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::outOfMove);
    GameObject* badge = Node(panel, "Video", {0.5f, 0.5f}, {200, 200}, {0, 150});
    AddImage(*badge, Share(CircleSprite(
                         200, Fill(palette::kGreenTop, palette::kGreenBottom, 6, palette::kGreenRim))));
    // The arrow sits 8 right of the middle because a triangle's weight lies towards its flat left
    // side.
    AddImage(*Node(*badge, "Arrow", {0.5f, 0.5f}, {110, 110}, {8, 0}), Share(PlayIcon(110, Color::White())));
    Text* infor = AddLabel(*Node(panel, "Infor", {0.5f, 0.5f}, {720, 110}, {0, -20}),
                           "Watch the video to second chance", 42, palette::kInk, FontStyle::Regular);
    infor->bestFit = true;
    Keyed(*infor, LanguageType::secondChanceInfor);

    Button* watch = MakeButton(panel, "Play On", {0.5f, 0.5f}, {460, 128}, {0, -170}, ButtonLook{},
                               [popup] { popup->OnEventWatchVideo(); });
    // The icon spans 30 to 94 from the left edge of the 460-wide button; the label, shifted 36
    // right, starts at 106 and so clears it.
    AddImage(*Node(*watch->gameObject(), "Icon", {0, 0.5f}, {64, 64}, {62, 0}),
             Share(PlayIcon(64, Color::White())));
    Text* label = AddShadowedLabel(*watch->gameObject(), "Label", {320, 84}, {36, 2}, "Play On", 50,
                                   Color::White(), Color::Hex(0x1b4d22, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::playOn);

    // Takes the colours of Cream() but keeps the default rim width and radius, so the button has
    // the same shape as the one above it.
    ButtonLook cream = ButtonLook{};
    cream.top = palette::kCream;
    cream.bottom = Color::Hex(0xf0e2c4);
    cream.rim = Color::Hex(0xd3bd92);
    Button* decline = MakeButton(panel, "No Thanks", {0.5f, 0}, {340, 100}, {0, 80}, cream,
                                 [popup] { popup->OnEventGameOver(); });
    Text* no = AddLabel(*Node(*decline->gameObject(), "Label", {0.5f, 0.5f}, {300, 76}, {0, 2}), "No,Thanks!",
                        40, palette::kTeal);
    no->bestFit = true;
    Keyed(*no, LanguageType::nothanks);
    // The popup holds the decline button itself, so it can show or hide it apart from the rest.
    popup->buttonReplay = decline->gameObject();
    return popup;
}

}  // namespace tritile
