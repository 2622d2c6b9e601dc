// The recycling list: item objects only for the rows in view, reused as the list scrolls, and one row at a
// time grown taller.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/ExpandableListHandler.h"

namespace tritile::test {
namespace {

constexpr float kRow = 100;
constexpr float kView = 400;  // four rows in view

struct Row : ExpandableListItem<int> {
    int made = 0, setups = 0, collapsed = 0, removed = 0;
    int shown = -1;
    bool shownExpanded = false;
    void Initialize(const int&) override { ++made; }
    void Setup(const int& data, bool isExpanded) override {
        ++setups;
        shown = data;
        shownExpanded = isExpanded;
    }
    void Collapsed() override { ++collapsed; }
    void Removed() override { ++removed; }
};

// A 400 x 400 masked viewport in the middle of an unscaled 1080 x 1920 canvas, with `count` rows.
struct List {
    Scene scene;
    GameObject* view;
    GameObject* content;
    ScrollRect* scroll;
    std::unique_ptr<ExpandableListHandler<int>> list;
    std::vector<Row*> rows;  // every item object made, in order

    explicit List(int count) {
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = scene.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        view = canvas->CreateUIChild("View");
        view->rect()->sizeDelta = {kView, kView};
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        content = view->CreateUIChild("Content");
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        std::vector<int> records(static_cast<std::size_t>(count));
        std::iota(records.begin(), records.end(), 0);
        ExpandableListTemplate<int> row{kRow, [this](GameObject& parent) {
                                            GameObject* o = parent.CreateUIChild("Row");
                                            o->AddComponent<Image>();
                                            Row* made = o->AddComponent<Row>();
                                            rows.push_back(made);
                                            return made;
                                        }};
        list = std::make_unique<ExpandableListHandler<int>>(records, row, *content, *scroll, 0.25f);
        Frame();
        list->Setup();
    }
    void Frame() {
        scene.Step(1 / 60.f);
        scene.input().BeginFrame();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
    // A real drag from the middle of the view, `dy` pixels upwards (the list moves on), in `steps` frames.
    void DragUp(float dy, int steps = 6) {
        const Vec2 from{540, 960};
        scene.input().PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            scene.input().PointerMove({from.x, from.y - dy * static_cast<float>(i) / steps});
            Frame();
        }
        scene.input().PointerUp({from.x, from.y - dy});
        Frame();
    }
    // The records whose rows have an item attached, top first.
    std::vector<int> Attached() const {
        std::vector<int> shown;
        for (int i = 0; i < list->Count(); ++i)
            if (const auto* item = list->AttachedItem(i)) {
                EXPECT_EQ(item->Index(), i);
                EXPECT_EQ(static_cast<const Row*>(item)->shown, i);
                shown.push_back(i);
            }
        return shown;
    }
    float Height(int index) const {
        return list->listItemPlaceholders[static_cast<std::size_t>(index)]->RectSize().y;
    }
    float Y() const { return content->rect()->anchoredPosition.y; }
};

TEST(ExpandableList, MakesItemsOnlyForTheRowsInViewAndReusesThemWhileScrolling) {
    List list(100);
    EXPECT_EQ(list.Attached(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.content->RectSize().y, 100 * kRow);

    // Dragged by the pointer to the end, a few rows at a time, then back to the top.
    for (int i = 0; i < 40 && list.Y() < 96 * kRow - 1; ++i) list.DragUp(250);
    list.Run(1);
    EXPECT_NEAR(list.Y(), 96 * kRow, 0.5f);
    EXPECT_EQ(list.Attached(), (std::vector<int>{96, 97, 98, 99}));
    for (int i = 0; i < 40 && list.Y() > 1; ++i) list.DragUp(-250);
    list.Run(1);
    EXPECT_EQ(list.Attached(), (std::vector<int>{0, 1, 2, 3}));

    EXPECT_LE(list.rows.size(), 6u) << "a row more than the view holds, and one for the move";
    int made = 0, removed = 0;
    for (const Row* row : list.rows) {
        made += row->made;
        removed += row->removed;
    }
    EXPECT_EQ(made, static_cast<int>(list.rows.size())) << "each item object is initialised once";
    EXPECT_GT(removed, 90) << "rows that left the view gave their items back";
    EXPECT_EQ(list.list->listItemPool.CreatedCount(), static_cast<int>(list.rows.size()));
    EXPECT_EQ(list.list->listItemPool.WaitingCount(), static_cast<int>(list.rows.size()) - 4);
}

TEST(ExpandableList, RefreshSetsTheRowsInViewUpAgainWithoutMakingNewItems) {
    List list(30);
    const std::size_t made = list.rows.size();
    list.list->dataObjects[1] = 77;
    list.list->Refresh();
    EXPECT_EQ(list.rows.size(), made);
    EXPECT_EQ(static_cast<Row*>(list.list->AttachedItem(1))->shown, 77);
}

TEST(ExpandableList, OneRowAtATimeIsExpandedAndExpandingAnotherCollapsesTheFirst) {
    List list(30);
    Row* first = static_cast<Row*>(list.list->AttachedItem(1));
    first->Expand(150);
    EXPECT_TRUE(list.list->IsExpandingOrCollapsing());
    EXPECT_FALSE(list.scroll->enabled()) << "the list holds still while a row grows";
    list.list->ExpandListItem(2, 150, false);  // ignored while the first one grows
    list.Run(0.5f);
    EXPECT_FALSE(list.list->IsExpandingOrCollapsing());
    EXPECT_TRUE(list.scroll->enabled());
    EXPECT_EQ(list.list->expandedItemIndex, 1);
    EXPECT_TRUE(first->IsExpanded());
    EXPECT_FLOAT_EQ(list.Height(1), kRow + 150);
    EXPECT_FLOAT_EQ(list.Height(2), kRow);
    EXPECT_FLOAT_EQ(list.content->RectSize().y, 30 * kRow + 150);
    // The rows below moved down to make room.
    EXPECT_FLOAT_EQ(list.list->listItemPlaceholders[2]->rect()->anchoredPosition.y, -(2 * kRow + 150));

    Row* second = static_cast<Row*>(list.list->AttachedItem(2));
    ASSERT_NE(second, nullptr);
    second->Expand(50);
    list.Run(0.5f);
    EXPECT_EQ(list.list->expandedItemIndex, 2);
    EXPECT_FALSE(first->IsExpanded());
    EXPECT_EQ(first->collapsed, 1);
    EXPECT_TRUE(second->IsExpanded());
    EXPECT_FLOAT_EQ(list.Height(1), kRow);
    EXPECT_FLOAT_EQ(list.Height(2), kRow + 50);
    EXPECT_FLOAT_EQ(list.content->RectSize().y, 30 * kRow + 50);

    second->Collapse();
    list.Run(0.5f);
    EXPECT_EQ(list.list->expandedItemIndex, -1);
    EXPECT_FALSE(second->IsExpanded());
    EXPECT_FLOAT_EQ(list.Height(2), kRow);
}

TEST(ExpandableList, AnExpandedRowFarDownIsScrolledTowardsTheMiddleAndResetGoesBackToTheTop) {
    List list(30);
    list.list->ExpandListItem(20, 200, true);
    list.Run(0.2f);
    // Row 20 is 300 units tall from 2000 down; its middle (2150) comes to the view's middle.
    EXPECT_NEAR(list.Y(), 2150 - kView / 2, 0.5f);
    const std::vector<int> shown = list.Attached();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.front(), 20);
    EXPECT_GE(shown.back(), 20);
    EXPECT_TRUE(list.list->AttachedItem(20)->IsExpanded());
    EXPECT_TRUE(static_cast<Row*>(list.list->AttachedItem(20))->shownExpanded) << "set up as expanded";

    // Another row further down: the first one collapses above it as the list scrolls, and the new one still
    // comes to the middle of where it ends up.
    list.list->ExpandListItem(25, 200, true);
    list.Run(0.5f);
    EXPECT_EQ(list.list->expandedItemIndex, 25);
    EXPECT_FLOAT_EQ(list.Height(20), kRow);
    EXPECT_NEAR(list.Y(), 25 * kRow + 150 - kView / 2, 0.5f);

    list.list->Reset();
    EXPECT_EQ(list.Y(), 0);
    EXPECT_EQ(list.list->expandedItemIndex, -1);
    EXPECT_FLOAT_EQ(list.Height(25), kRow);
    EXPECT_EQ(list.Attached(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace tritile::test
