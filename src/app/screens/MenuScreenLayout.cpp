/*
 * Puts the main menu together from a backdrop, a logo and three buttons. BuildMenuScreen creates
 * the MenuScreen component first, because the button builders need it: their click handlers
 * capture it by reference and forward to its OnEvent methods. The buttons hang under the menu's
 * own object. The daily builder also writes its lock node back into the menu, the one piece the
 * menu is handed here.
 */
#include "app/screens/MenuScreenLayout.h"

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/ScreenDecor.h"
#include "display/BannerClearance.h"
#include "localization/LanguageType.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/ButtonTarget.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/NextLevelText.h"

namespace tritile {

namespace {

constexpr Vec2 kPlaySize{660, 200};
constexpr Vec2 kDailySize{660, 150};
constexpr Vec2 kLevelsSize{320, 130};
// A dark translucent green for the play caption's shadow; the other two buttons pass shadows in
// their own hue.
constexpr Color kLabelShadow = Color::Hex(0x1b4d22, 0.45f);

void BuildPlayButton(GameObject& screen, MenuScreen& menu) {
    Button* play = MakeButton(screen, "Play", {0.5f, 0.4f}, kPlaySize, {}, ButtonLook{},
                              [&menu] { menu.OnEventPlay(); });
    GameObject* button = play->gameObject();
    GameObject* badge = Node(*button, "Play Badge", {0, 0.5f}, {132, 132}, {104, 0});
    AddImage(*badge, Share(CircleSprite(132, Fill(Color::White(), Color::Hex(0xe6f6dc)))));
    AddImage(*Node(*badge, "Arrow", {0.5f, 0.5f}, {76, 76}, {4, 0}),
             Share(PlayIcon(76, palette::kGreenBottom)));
    Text* caption = AddShadowedLabel(*button, "Caption", {420, 130}, {70, 4}, "Level 1", 84, Color::White(),
                                     kLabelShadow, 5);
    caption->bestFit = true;
    // "Level 1" is only the starting text: this component sits on the caption's top label, while
    // the other buttons' labels are bound to a language key.
    caption->gameObject()->AddComponent<NextLevelText>();
}

void BuildDailyButton(GameObject& screen, MenuScreen& menu) {
    ButtonLook look;
    look.top = palette::kOrangeTop;
    look.bottom = palette::kOrangeBottom;
    look.rim = palette::kOrangeRim;
    Button* daily = MakeButton(screen, "Daily Challenge", {0.5f, 0.275f}, kDailySize, {}, look,
                               [&menu] { menu.OnEventDailyChallenge(); });
    GameObject* button = daily->gameObject();
    // Names the screen by its id, so the string has to match that screen's id exactly; the Levels
    // button's target does the same with "levels", the id BuildLevelScreen sets.
    button->AddComponent<ButtonTarget>()->screenId = "calendar";
    AddImage(*Node(*button, "Calendar", {0, 0.5f}, {104, 104}, {92, 4}), Share(CalendarIcon(104)));
    Text* label = AddShadowedLabel(*button, "Label", {440, 100}, {50, 2}, "Daily Challenge", 54,
                                   Color::White(), Color::Hex(0x7a3a0c, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::dailyChallenge);

    // The lock dims the whole button; taps still reach the button, which ignores them while it is locked.
    GameObject* lock = Stretched(*button, "Locked");
    // Half the height, 75, is also the radius ButtonLook's negative default gives the button, so
    // the cover follows its pill outline.
    AddImage(*lock, Share(RoundedRectSprite(kDailySize, kDailySize.y / 2,
                                            Fill(Color::Hex(0x9aa2ab, 0.78f), Color::Hex(0x7d858e, 0.78f)))));
    // Over the calendar, which it stands in for until the challenge opens.
    GameObject* padlock = Node(*lock, "Padlock", {0, 0.5f}, {128, 128}, {92, 6});
    padlock->SetLocalRotation(-8);
    AddImage(*padlock, Share(LockIcon(128)));
    // The padlock is a child of this node, so the menu needs only the one pointer for cover and
    // padlock together.
    menu.dailyChallengeLockedObj = lock;
}

void BuildLevelsButton(GameObject& screen, MenuScreen& menu) {
    ButtonLook look;
    look.top = Color::Hex(0x5fc4cc);
    look.bottom = palette::kTeal;
    look.rim = palette::kDeepTeal;
    // The left half of the row it shares with the themes button.
    Button* levels = MakeButton(screen, "Levels", {0.5f, 0.17f}, kLevelsSize, {-kLevelsSize.x / 2 - 10, 0},
                                look, [&menu] { menu.OnEventLevels(); });
    // The x offset is -320 / 2 - 10 = -170, so the button spans -330 to -10: its left edge lines
    // up with the 660 wide buttons above, and 10 units stay free on its side of the centre line.
    GameObject* button = levels->gameObject();
    button->AddComponent<ButtonTarget>()->screenId = "levels";
    AddImage(*Node(*button, "Grid", {0, 0.5f}, {68, 68}, {58, 2}), Share(LevelsIcon(68, Color::White())));
    Text* label = AddShadowedLabel(*button, "Label", {196, 90}, {44, 2}, "Levels", 54, Color::White(),
                                   Color::Hex(0x123c40, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::titleLevel);
}

}  // namespace

MenuScreen* BuildMenuScreen(Scene& scene, GameObject& parent) {
    GameObject* object = Stretched(parent, "Menu Screen");
    auto* menu = object->AddComponent<MenuScreen>();
    menu->id = "menu";
    menu->showTransition.animationDuration = menu->hideTransition.animationDuration = 0.25f;
    BuildBackdrop(scene, *object);
    object->AddComponent<BannerClearance>();
    // Anchors are fractions of the parent's height while sizes are fixed. At 1920 units the play
    // and daily centres are 0.125 * 1920 = 240 apart, which leaves 65 between them after their
    // half heights of 100 and 75.
    BuildLogo(scene, *object, {0.5f, 0.7f});
    BuildPlayButton(*object, *menu);
    BuildDailyButton(*object, *menu);
    BuildLevelsButton(*object, *menu);
    return menu;
}

}  // namespace tritile
