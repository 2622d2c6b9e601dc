/*
 * Builds the interface for choosing a board theme: two stretched background images with leaves
 * over them, a scrolling list screen, and the menu button that opens it. The builders keep nothing
 * themselves; they store the pieces in fields of the GameManager, the AssetManager, the
 * ThemeScreen and each row's ThemeItem. The list is left empty here: the AssetManager gets a
 * function that makes one row per call, and the screen gets the container and the height to allow
 * for each row. The menu button and the screen are joined only by the id "themes".
 */
#include "app/screens/ThemeScreenLayout.h"

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/ThemePictures.h"
#include "display/BannerClearance.h"
#include "game/AssetManager.h"
#include "game/GameManager.h"
#include "localization/LanguageType.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/ButtonTarget.h"
#include "ui/ScreenManager.h"
#include "ui/UIAnimation.h"
#include "ui/screens/ThemeItem.h"
#include "ui/screens/ThemeScreen.h"

namespace tritile {

namespace {

// Across the 920 the preview takes 28 to 428 and the button 504 to 884, so a wider preview or
// button has 76 to grow into before the two touch.
constexpr Vec2 kRowSize{920, 290};
constexpr Vec2 kRowButton{380, 136};
constexpr float kRowGap = 28;
constexpr float kListTop = 210;    // below the header's back button and gold
constexpr float kListBottom = 24;  // the screen itself keeps clear of the banner
constexpr Color kHighlight = Color::Hex(0xffc83a);

// `anchor` is a fraction of the background, y counted upwards. `sway` is the swing to either side
// of `rotation` and also lengthens the swing: the first leaf turns between 22 and 38 over 2.2 +
// 0.8 = 3.0, while one with a sway of 12 takes 3.4.
struct Leaf {
    Vec2 anchor;
    float size, rotation, sway;
    unsigned color;
};

// By the edges and corners, where the board and the buttons leave the background alone.
constexpr Leaf kLeaves[] = {
    {{0.06f, 0.93f}, 150, 30, 8, 0x5fbf7a},   {{0.94f, 0.74f}, 120, -60, 10, 0x7fd08c},
    {{0.04f, 0.46f}, 110, 100, 12, 0x4fae6e}, {{0.95f, 0.2f}, 140, -20, 9, 0x6cc47f},
    {{0.08f, 0.12f}, 120, 160, 11, 0x83d49a},
};

// Hands the image and its group back through the two references. The image has no sprite yet, and
// its group lets touches through, so a full-screen picture doesn't swallow them.
GameObject* BackgroundImage(GameObject& root, const char* name, Ref<Image>& image, Ref<CanvasGroup>& group) {
    GameObject* o = Stretched(root, name);
    image = AddImage(*o, nullptr);
    group = o->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    return o;
}

void BuildLeaves(GameObject& root, GameManager& game) {
    GameObject* leaves = Stretched(root, "Leaves");
    for (const Leaf& l : kLeaves) {
        GameObject* leaf = Node(*leaves, "Leaf", l.anchor, {l.size, l.size});
        leaf->SetLocalRotation(l.rotation);
        // The leaf's colour is painted into its sprite, so the tint stays white and only makes it
        // see-through.
        AddImage(*leaf, Share(LeafSprite(l.size, Color::Hex(l.color))))->color =
            Color::White().WithAlpha(0.7f);
        // A slow sway back and forth, each leaf at its own pace.
        auto* sway =
            UIAnimation::RotationZ(*leaf, l.rotation - l.sway, l.rotation + l.sway, 2.2f + l.sway * 0.1f);
        sway->loopType = UIAnimation::LoopType::Reverse;
        sway->style = UIAnimation::Style::EaseOut;
        sway->playOnStart = true;
    }
    // The parent of all the leaves, so they can be switched as one.
    game.leafAnimation = leaves;
}

// One row: the preview on the left (dimmed under a padlock until bought), the button on the right, and a
// golden rim round the row of the theme in use. The card keeps its size in the middle of the item, so a list
// that stretches its items over wider slots shows it the same.
GameObject* BuildThemeRow(GameObject& parent) {
    GameObject* holder = parent.CreateUIChild("Theme Item");
    // Anchor and pivot both lie on the top edge: a row at y 0 touches the container's top, and
    // rows further down have a negative y.
    holder->rect()->anchorMin = holder->rect()->anchorMax = {0.5f, 1};
    holder->rect()->pivot = {0.5f, 1};
    holder->rect()->sizeDelta = kRowSize;
    auto* item = holder->AddComponent<ThemeItem>();
    GameObject* row = Node(*holder, "Row", {0.5f, 0.5f}, kRowSize);

    constexpr float kBlur = 18;
    AddImage(*Node(*row, "Shadow", {0.5f, 0.5f}, kRowSize + Vec2{2 * kBlur, 2 * kBlur}, {0, -8}),
             Share(ShadowSprite(kRowSize, 44, kBlur, Color::Black().WithAlpha(0.28f))));
    AddImage(*Stretched(*row, "Card"),
             Share(RoundedRectSprite(kRowSize, 44,
                                     Fill(palette::kCream, Color::Hex(0xf3e7d0), 4, Color::Hex(0xd9c7a3)))));
    // Reaches 6 past the card on each side, and its radius of 50 is the card's 44 plus those 6, so
    // the rim runs parallel to the corners. The clear fill lets the card show through.
    GameObject* highlight = Node(*row, "Highlight", {0.5f, 0.5f}, kRowSize + Vec2{12, 12});
    AddImage(*highlight,
             Share(RoundedRectSprite(kRowSize + Vec2{12, 12}, 50, Fill(Color::Clear(), {}, 10, kHighlight))));
    item->highLightObj = highlight;

    constexpr Vec2 kPreviewAt{28 + kThemeIconSize.x / 2, 0};
    GameObject* frame = Node(*row, "Preview Frame", {0, 0.5f}, kThemeIconSize + Vec2{12, 12}, kPreviewAt);
    AddImage(*frame, Share(RoundedRectSprite(kThemeIconSize + Vec2{12, 12}, 34,
                                             Fill(Color::White(), {}, 2, Color::Hex(0xd9c7a3)))));
    GameObject* preview = Node(*row, "Preview", {0, 0.5f}, kThemeIconSize, kPreviewAt);
    item->bkg = AddImage(*preview, nullptr);
    GameObject* locked = Stretched(*preview, "Locked");
    // The radius matches the preview's own corners, which ThemeIcon rounds by 0.12 of the shorter
    // side: 240 * 0.12 = 28.8. A smaller one would dim the frame outside the picture's corners.
    AddImage(*locked, Share(RoundedRectSprite(kThemeIconSize, 29, Fill(Color::Hex(0x1c2733, 0.45f)))));
    AddImage(*Node(*locked, "Padlock", {0.5f, 0.5f}, {120, 120}), Share(LockIcon(120)));
    item->lockedObj = locked;

    ButtonLook buy;
    buy.top = palette::kOrangeTop;
    buy.bottom = palette::kOrangeBottom;
    buy.rim = palette::kOrangeRim;
    // The handler keeps a plain pointer to the item, which sits on the holder, an ancestor of this
    // button.
    Button* button = MakeButton(*row, "Theme Button", {1, 0.5f}, kRowButton, {-36 - kRowButton.x / 2, 0}, buy,
                                [item] { item->OnEventThemeClicked(); });
    item->buttonTheme = button;
    GameObject* coin = Node(*button->gameObject(), "Coin", {0.5f, 0.5f}, {78, 78}, {-128, 2});
    AddImage(*coin, Share(CoinIcon(78)));
    item->goldIcon = coin;
    Text* label = AddShadowedLabel(*button->gameObject(), "Label", {250, 100}, {0, 4}, "0", 58,
                                   Color::White(), Color::Hex(0x5a2a0c, 0.4f), 4);
    label->bestFit = true;
    item->goldBuyThemeText = label;
    return holder;
}

}  // namespace

void BuildThemeBackground(GameObject& root, GameManager& game) {
    BackgroundImage(root, "Main Background", game.mainBackGround, game.mainBackGroundCanvas);
    BackgroundImage(root, "Next Background", game.nextBackGround, game.nextBackGroundCanvas);
    // Starts transparent, so only the main background shows until the alpha is raised.
    game.nextBackGroundCanvas->alpha = 0;
    BuildLeaves(root, game);
    game.themeDatas = BuildThemeDatas();
}

ThemeScreen* BuildThemeScreen(GameObject& parent, AssetManager& assets) {
    GameObject* object = Stretched(parent, "Themes Screen");
    auto* screen = object->AddComponent<ThemeScreen>();
    // Must equal the id that BuildThemesButton passes to Show and to its ButtonTarget.
    screen->id = "themes";
    screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
    object->AddComponent<BannerClearance>();

    Text* title = AddShadowedLabel(*object, "Title", {560, 110}, {0, 0}, "Themes", 78, Color::White(),
                                   palette::kDeepTeal.WithAlpha(0.55f), 5);
    // The label stands in a parent object; placing that one moves the text and its shadow
    // together.
    GameObject* holder = title->gameObject()->parent();
    holder->rect()->anchorMin = holder->rect()->anchorMax = {0.5f, 1};
    holder->rect()->anchoredPosition = {0, -96};
    title->bestFit = true;
    Keyed(*title, LanguageType::themes);

    GameObject* view = Stretched(*object, "Theme List");
    view->rect()->SetOffsetMax({0, -kListTop});
    view->rect()->SetOffsetMin({0, kListBottom});
    AddImage(*view, Share(RoundedRectSprite({8, 8}, 0, Fill(Color::Clear()))), true);  // catches the drags
    view->AddComponent<RectMask2D>();
    GameObject* content = view->CreateUIChild("Theme Container");
    // The content spans the view's width and hangs from its top edge with no height yet, so any
    // height given to it later extends downwards.
    content->rect()->anchorMin = {0, 1};
    content->rect()->anchorMax = {1, 1};
    content->rect()->pivot = {0.5f, 1};
    content->rect()->sizeDelta = {0, 0};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Elastic;
    screen->themeScrollRect = scroll;
    screen->themeContainer = content;
    // One step of the list is 290 + 28 = 318, so the eight themes take 2544 and need scrolling on
    // a 1920 high screen, where the view is 1920 - 210 - 24 = 1686.
    screen->themeItemHeight = kRowSize.y + kRowGap;

    // Captures nothing, so it stays usable after this function returns.
    assets.themeItemTemplate = [](GameObject& parent) { return BuildThemeRow(parent); };
    assets.buttonThemeBuy =
        Share(RoundedRectSprite(kRowButton, kRowButton.y / 2,
                                Fill(palette::kOrangeTop, palette::kOrangeBottom, 6, palette::kOrangeRim)));
    assets.buttonThemeOwned =
        Share(RoundedRectSprite(kRowButton, kRowButton.y / 2,
                                Fill(palette::kGreenTop, palette::kGreenBottom, 6, palette::kGreenRim)));
    return screen;
}

void BuildThemesButton(GameObject& menu) {
    ButtonLook look;
    look.top = Color::Hex(0xc39bff);
    look.bottom = Color::Hex(0x7c4fd6);
    look.rim = Color::Hex(0x5b36a8);
    Scene& scene = menu.scene();
    // The right half of the row it shares with the level select's button, a small landscape for its icon.
    constexpr Vec2 kSize{320, 130};
    // The centre lies 320 / 2 + 10 = 170 right of the anchor, which puts the left edge 10 past the
    // menu's middle. Without a ScreenManager in the scene a tap does nothing.
    Button* button = MakeButton(menu, "Themes", {0.5f, 0.17f}, kSize, {kSize.x / 2 + 10, 0}, look, [&scene] {
        if (ScreenManager* screens = ScreenManager::Instance(scene)) screens->Show("themes");
    });
    button->gameObject()->AddComponent<ButtonTarget>()->screenId = "themes";
    GameObject& face = *button->gameObject();
    AddImage(*Node(face, "Icon Rim", {0, 0.5f}, {70, 70}, {58, 2}),
             Share(RoundedRectSprite({70, 70}, 14, Fill(Color::White()))));
    // Index 3 is Meadow in the theme table; reordering that table changes this icon.
    AddImage(*Node(face, "Icon", {0, 0.5f}, {64, 64}, {58, 2}), Share(ThemeIcon(3, {64, 64})));
    Text* label = AddShadowedLabel(face, "Label", {196, 90}, {44, 2}, "Themes", 54, Color::White(),
                                   Color::Hex(0x3a1f74, 0.45f), 4);
    label->bestFit = true;
    Keyed(*label, LanguageType::themes);
}

}  // namespace tritile
