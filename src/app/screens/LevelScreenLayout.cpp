#include "app/screens/LevelScreenLayout.h"

#include <cmath>
#include <memory>

#include "app/screens/IconSprites.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/ScreenDecor.h"
#include "display/BannerClearance.h"
#include "display/FitInParent.h"
#include "localization/LanguageType.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/SoundButton.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"
#include "ui/screens/LevelItem.h"
#include "ui/screens/LevelPage.h"
#include "ui/screens/LevelScreen.h"
#include "ui/screens/ScrollSnapRect.h"

namespace tritile {

namespace {

constexpr float kViewportHeight = 1160;  // as wide as the screen
constexpr Vec2 kPage{1000, 1120};
constexpr float kPageGap = 300;  // keeps the neighbouring pages off screen up to a tablet's width
constexpr Vec2 kItem{290, 340};
constexpr Vec2 kItemGap{32, 44};
constexpr float kStar = 72;
constexpr Vec2 kDot{34, 34};
constexpr float kDotGap = 26;
constexpr float kControlsY = -660;  // the dots and page buttons, below the pages
constexpr float kPageButtonX = 330;
constexpr float kPageButton = 124;
constexpr float kDotWindow = 2 * kPageButtonX - kPageButton - 40;
// The room the title, the pages and their controls need; a shorter screen (a tablet, a notch, the banner)
// shows them smaller.
constexpr Vec2 kContentSize{1080, 1780};

// The pictures every tile shares, made once.
struct ItemLook {
    std::shared_ptr<const Sprite> shadow =
        Share(ShadowSprite(kItem, 40, 14, Color::Black().WithAlpha(0.28f)));
    std::shared_ptr<const Sprite> body = Share(RoundedRectSprite(
        kItem, 40, Fill(Color::Hex(0xfffdf6), Color::Hex(0xf1e5cc), 5, Color::Hex(0xd3bd92))));
    std::shared_ptr<const Sprite> current =
        Share(RoundedRectSprite(kItem + Vec2{24, 24}, 52, Fill(Color::Clear(), {}, 9, palette::kGreenTop)));
    std::shared_ptr<const Sprite> badge = Share(RoundedRectSprite(
        {132, 52}, 26, Fill(palette::kGreenTop, palette::kGreenBottom, 4, palette::kGreenRim)));
    std::shared_ptr<const Sprite> play = Share(PlayIcon(34, Color::White()));
    std::shared_ptr<const Sprite> cover = Share(RoundedRectSprite(
        kItem, 40,
        Fill(Color::Hex(0x8d98a3, 0.82f), Color::Hex(0x6c7782, 0.82f), 5, Color::Hex(0x5b6570, 0.82f))));
    std::shared_ptr<const Sprite> lock = Share(LockIcon(104));
    std::shared_ptr<const Sprite> star =
        Share(StarSprite(kStar, Fill(Color::Hex(0xffe066), Color::Hex(0xffb400), 4, Color::Hex(0xc77800))));
    std::shared_ptr<const Sprite> dimStar =
        Share(StarSprite(kStar, Fill(Color::Hex(0xd9ccb0), Color::Hex(0xc7b896))));
};

LevelItem* BuildLevelItem(GameObject& page, const ItemLook& look) {
    GameObject* object = page.CreateUIChild("Level Item");
    object->rect()->sizeDelta = kItem;
    auto* item = object->AddComponent<LevelItem>();
    AddImage(*Node(*object, "Shadow", {0.5f, 0.5f}, kItem + Vec2{28, 28}, {0, -8}), look.shadow);
    Image* body = AddImage(*Stretched(*object, "Body"), look.body, true);

    Text* label =
        AddLabel(*Node(*object, "Label", {0.5f, 0.5f}, {250, 170}, {0, 44}), "Level\n1", 60, palette::kInk);
    label->bestFit = true;
    label->lineSpacing = 0.95f;
    item->levelText = label;

    // The middle star stands a little higher, as on the result popup.
    GameObject* stars = Node(*object, "Stars", {0.5f, 0.5f}, {3 * kStar + 12, kStar + 12}, {0, -96});
    item->starContainer = stars;
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{(static_cast<float>(i) - 1) * (kStar + 4), i == 1 ? 8.f : 0.f};
        AddImage(*Node(*stars, "Slot", {0.5f, 0.5f}, {kStar, kStar}, at), look.dimStar);
        GameObject* lit = Node(*stars, "Star", {0.5f, 0.5f}, {kStar, kStar}, at);
        AddImage(*lit, look.star);
        item->starsImage.emplace_back(lit);
    }

    // The marker rings the tile and its badge sits on the top edge, over the tile.
    GameObject* current = Node(*object, "Current", {0.5f, 0.5f}, kItem + Vec2{24, 24});
    AddImage(*current, look.current);
    item->currentObj = current;
    GameObject* badge = Node(*current, "Badge", {0.5f, 1}, {132, 52}, {0, -4});
    AddImage(*badge, look.badge);
    AddImage(*Node(*badge, "Play", {0.5f, 0.5f}, {34, 34}, {3, 0}), look.play);

    GameObject* cover = Stretched(*object, "Locked");
    AddImage(*cover, look.cover);
    item->lockedObj = cover;
    GameObject* padlock = Node(*object, "Lock", {0.5f, 0.5f}, {104, 104}, {0, -92});
    AddImage(*padlock, look.lock);
    item->lockedIcon = padlock;

    auto* button = object->AddComponent<Button>();
    button->targetGraphic = body;
    object->AddComponent<SoundButton>();
    button->onClick.AddListener([item] { item->OnEventClicked(); });
    return item;
}

LevelPage* BuildLevelPage(GameObject& slot) {
    GameObject* object = Stretched(slot, "Level Page");
    auto* grid = object->AddComponent<GridLayoutGroup>();
    grid->cellSize = kItem;
    grid->spacing = kItemGap;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // Filled from the upper left, so that a last page's few levels stand where the first ones of a full page
    // do; the padding centres a full page.
    grid->childAlignment = TextAlign::UpperLeft;
    const Vec2 full{3 * kItem.x + 2 * kItemGap.x, 3 * kItem.y + 2 * kItemGap.y};
    grid->padding.left = grid->padding.right = std::floor((kPage.x - full.x) / 2);
    grid->padding.top = grid->padding.bottom = std::floor((kPage.y - full.y) / 2);
    return object->AddComponent<LevelPage>();
}

// Cells of `cell` in one row, `gap` apart: the page slots, the dots.
GridLayoutGroup* OneRow(GameObject& object, Vec2 cell, float gap) {
    auto* grid = object.AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {gap, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    return grid;
}

// The scroll view over the strip of page slots; the strip's grid makes each slot a page.
ScrollSnapRect* BuildPager(GameObject& screen) {
    // The full width, so that a page slides in from the screen's edge rather than a clipped window's.
    GameObject* view = Node(screen, "Pages", {0.5f, 0.5f}, {0, kViewportHeight}, {0, 10});
    view->rect()->anchorMin.x = 0;
    view->rect()->anchorMax.x = 1;
    Image* catcher = AddImage(*view, nullptr, true);  // drags start anywhere on the pages, between tiles too
    catcher->color = Color::Clear();
    view->AddComponent<RectMask2D>();
    GameObject* strip = view->CreateUIChild("Strip");
    strip->rect()->anchorMin = strip->rect()->anchorMax = {0, 0.5f};
    strip->rect()->pivot = {0, 0.5f};
    strip->rect()->sizeDelta = kPage;
    GridLayoutGroup* grid = OneRow(*strip, kPage, kPageGap);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = strip;
    scroll->vertical = false;
    scroll->inertia = false;  // the snap carries the strip on
    view->AddComponent<AdjustActionRectTransformChanged>();
    auto* snap = view->AddComponent<ScrollSnapRect>();
    snap->scrollRectComponent = scroll;
    snap->gridLayoutGroup = grid;
    return snap;
}

// The dots sit in a row that slides so that the current page's dot is always in the middle.
void BuildDots(GameObject& screen, ScrollSnapRect& snap) {
    // Seen only between the page buttons: a long campaign's row runs far past them.
    GameObject* window = Node(screen, "Page Dots", {0.5f, 0.5f}, {kDotWindow, kDot.y + 8}, {0, kControlsY});
    window->AddComponent<RectMask2D>();
    GameObject* holder = Node(*window, "Dot Holder", {0.5f, 0.5f}, {0, kDot.y}, {-kDot.x / 2, 0});
    GameObject* row = holder->CreateUIChild("Dot Row");
    row->rect()->pivot = {0, 0.5f};
    row->rect()->sizeDelta = {600, kDot.y};
    GridLayoutGroup* grid = OneRow(*row, kDot, kDotGap);
    GameObject* dot = Node(*holder, "Dot", {0.5f, 0.5f}, kDot);
    snap.dotImageTemplate = AddImage(*dot, nullptr);
    dot->SetActive(false);
    snap.dotContainer = row;
    snap.dotImageLayoutGroup = grid;
    snap.dotSelectSprite =
        Share(CircleSprite(kDot.x, Fill(Color::White(), palette::kGold, 3, palette::kOrangeRim)));
    snap.dotUnSelectSprite = Share(CircleSprite(kDot.x, Fill(Color::White().WithAlpha(0.45f))));
}

Button* PageButton(GameObject& screen, const char* name, bool next, ScrollSnapRect& snap) {
    Button* button = MakeIconButton(screen, name, {0.5f, 0.5f}, kPageButton,
                                    {next ? kPageButtonX : -kPageButtonX, kControlsY},
                                    Share(ChevronIcon(80, palette::kTeal, next)), [&snap, next] {
                                        if (next)
                                            snap.OnEventNextPage();
                                        else
                                            snap.OnEventPrevPage();
                                    });
    button->gameObject()->AddComponent<CanvasGroup>();
    return button;
}

}  // namespace

LevelScreen* BuildLevelScreen(Scene& scene, GameObject& parent) {
    GameObject* object = Stretched(parent, "Level Screen");
    auto* screen = object->AddComponent<LevelScreen>();
    screen->id = "levels";
    screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
    BuildBackdrop(scene, *object);
    object->AddComponent<BannerClearance>();
    GameObject* content = Stretched(*object, "Content");
    auto* fit = content->AddComponent<FitInParent>();
    fit->designSize = kContentSize;
    fit->stretch = true;

    Text* title =
        AddShadowedLabel(*Node(*content, "Title", {0.5f, 1}, {640, 120}, {0, -225}), "Caption", {640, 120},
                         {}, "Level List", 80, Color::White(), Color::Hex(0x1d5a60, 0.5f), 5);
    title->bestFit = true;
    Keyed(*title, LanguageType::levelList);

    ScrollSnapRect* snap = BuildPager(*content);
    BuildDots(*content, *snap);
    snap->prevButton = PageButton(*content, "Previous Page", false, *snap);
    snap->nextButton = PageButton(*content, "Next Page", true, *snap);
    screen->scrollSnapRect = snap;

    auto look = std::make_shared<ItemLook>();
    screen->levelPageTemplate = [](GameObject& slot) { return BuildLevelPage(slot); };
    screen->levelItemTemplate = [look](GameObject& page) { return BuildLevelItem(page, *look); };
    return screen;
}

}  // namespace tritile
