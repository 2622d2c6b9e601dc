/*
 * Runs layout groups, size fitters and a hidden screen in a headless UI and compares the resulting
 * rectangles with worked-out numbers. The row, column and grid tests are tables: a case sets up a
 * group, and one shared routine builds the scene, runs a frame and compares the children as
 * measured from the group's upper-left corner. The fitter and hidden-screen tests build their own
 * small trees, because they look at the sizes of the objects themselves or at what changes between
 * two frames. Layout results are read only after a frame has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/HorizontalLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/VerticalLayoutGroup.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A child's rectangle as a layout speaks of it: from the group's upper-left corner, y down.
struct Box {
    float left, top, w, h;
};

// Turns positions relative to pivots, y up, into a distance from the group's corner, y down. For a
// 400 x 100 group with pivot (0.3, 0.7), g.x is -120 and g.yMax() is 30. A 100 x 50 child with
// pivot (0.2, 0.9) at (87, -23) has c.x -20 and c.yMax() 5, so left is 87 - 20 + 120 = 187 and top
// is 30 - (-23 + 5) = 48. The child must have a parent and be neither rotated nor scaled, since
// neither is taken into account.
Box InGroup(const GameObject& child) {
    const GameObject& group = *child.parent();
    const Rect g = group.LocalRect();
    const Rect c = child.LocalRect();
    const Vec3 at = child.localPosition();
    return {at.x + c.x - g.x, g.yMax() - (at.y + c.yMax()), c.w, c.h};
}

// Mind the argument order: minimum then preferred, width before height, with the flexible sizes
// last. Callers pass -1 for a size the case has no say in.
LayoutElement* Sizes(GameObject* o, float minW, float prefW, float minH, float prefH, float flexW = -1,
                     float flexH = -1) {
    auto* e = o->AddComponent<LayoutElement>();
    e->minWidth = minW, e->preferredWidth = prefW, e->flexibleWidth = flexW;
    e->minHeight = minH, e->preferredHeight = prefH, e->flexibleHeight = flexH;
    return e;
}

// One row of a table. The children are plain 100 x 50 boxes until setup changes them, so a case
// that leaves sizes alone expects 100 x 50 back.
struct Case {
    const char* name;
    Vec2 groupSize;
    int children;
    // Adds the group and whatever else the case needs to the group's object and its children.
    std::function<void(GameObject& group, std::vector<GameObject*>& children)> setup;
    // One box per child in creation order, ignored and inactive children included.
    std::vector<Box> expected;
};

// Builds a fresh scene for the case, so no state leaks from one to the next. Setup runs after the
// children exist, because some cases add components to them, and before the single frame that does
// the layout.
void Check(const Case& c) {
    UiFixture ui;
    GameObject* group = ui.Box("group", nullptr, 0, 0, c.groupSize.x, c.groupSize.y);
    group->rect()->pivot = {0.3f, 0.7f};  // layouts must not depend on the group's pivot
    std::vector<GameObject*> children;
    for (int i = 0; i < c.children; ++i) {
        // The offset (7, -3) matches no expected slot, so a child the layout failed to move shows
        // up as a wrong position.
        GameObject* child = ui.Box("child", group, 7, -3, 100, 50);
        // Off-centre as well: a layout that placed the pivot instead of the edge would be 20 units
        // out across and 5 down.
        child->rect()->pivot = {0.2f, 0.9f};
        children.push_back(child);
    }
    c.setup(*group, children);
    ui.Frame();
    // Guards the indexing of expected below. A failed ASSERT returns from Check only, so the
    // caller's loop still runs the remaining cases.
    ASSERT_EQ(children.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < children.size(); ++i) {
        const Box got = InGroup(*children[i]), want = c.expected[i];
        EXPECT_NEAR(got.left, want.left, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.top, want.top, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.w, want.w, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.h, want.h, 0.01f) << c.name << " child " << i;
    }
}

}  // namespace

TEST(Layout, RowsAndColumnsPlaceTheirChildren) {
    const Case cases[] = {
        {"row, sizes kept, from the upper left",
         {400, 100},
         3,
         [](GameObject& g, std::vector<GameObject*>&) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             // The second child starts at 5 + 100 + 10 = 115 and the third at 115 + 110 = 225.
             row->spacing = 10;
             row->padding.left = 5;
             row->childForceExpandWidth = row->childForceExpandHeight = false;
         },
         {{5, 0, 100, 50}, {115, 0, 100, 50}, {225, 0, 100, 50}}},
        {"row, sizes kept, centred",
         {400, 100},
         3,
         [](GameObject& g, std::vector<GameObject*>&) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             row->spacing = 10;
             row->padding.left = 5;
             // The children and gaps take 3 * 100 + 2 * 10 = 320, which leaves 400 - 5 - 320 = 75
             // free. Half of that goes before the first child: 5 + 37.5 = 42.5. Down the row it is
             // (100 - 50) / 2 = 25.
             row->childAlignment = TextAlign::MiddleCenter;
             row->childForceExpandWidth = row->childForceExpandHeight = false;
         },
         {{42.5f, 25, 100, 50}, {152.5f, 25, 100, 50}, {262.5f, 25, 100, 50}}},
        {"row, sizes kept, at the upper right",
         {400, 100},
         3,
         [](GameObject& g, std::vector<GameObject*>&) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             row->spacing = 10;
             row->padding.left = 5;
             // The whole 75 of free width now lies before the first child, so it starts at 5 + 75
             // = 80 and the last one ends at 400.
             row->childAlignment = TextAlign::UpperRight;
             row->childForceExpandWidth = row->childForceExpandHeight = false;
         },
         {{80, 0, 100, 50}, {190, 0, 100, 50}, {300, 0, 100, 50}}},
        {"row, controlled widths share the surplus by flexible size",
         {400, 100},
         2,
         [](GameObject& g, std::vector<GameObject*>& ch) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             // Forced width expansion is left at its default, and the expected boxes rely on it:
             // the surplus 400 - 150 = 250 is split evenly although no flexible size is given,
             // making 100 + 125 = 225 and 50 + 125 = 175. Heights are not controlled and stay 50.
             row->childControlWidth = true;
             row->childForceExpandHeight = false;
             Sizes(ch[0], -1, 100, -1, -1);
             Sizes(ch[1], -1, 50, -1, -1);
         },
         {{0, 0, 225, 50}, {225, 0, 175, 50}}},
        {"row, squeezed between minimum and preferred",
         {200, 100},
         2,
         [](GameObject& g, std::vector<GameObject*>& ch) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             row->childControlWidth = true;
             // The minimums add up to 100 and the preferred widths to 300. The 200 available is
             // halfway between, so both children get 50 + 0.5 * (150 - 50) = 100.
             row->childForceExpandWidth = row->childForceExpandHeight = false;
             Sizes(ch[0], 50, 150, -1, -1);
             Sizes(ch[1], 50, 150, -1, -1);
         },
         {{0, 0, 100, 50}, {100, 0, 100, 50}}},
        {"column, controlled, padded, stretched across",
         {300, 300},
         2,
         [](GameObject& g, std::vector<GameObject*>& ch) {
             auto* column = g.AddComponent<VerticalLayoutGroup>();
             column->childControlWidth = column->childControlHeight = true;
             // Only the height expansion is off, so the rows keep 40 and 60 while the width is
             // stretched to 300 - 20 - 20 = 260. The second row starts at 10 + 40 + 5 = 55.
             column->childForceExpandHeight = false;
             column->padding.top = 10;
             column->padding.left = column->padding.right = 20;
             column->spacing = 5;
             Sizes(ch[0], -1, -1, -1, 40);
             Sizes(ch[1], -1, -1, -1, 60);
         },
         {{20, 10, 260, 40}, {20, 55, 260, 60}}},
        {"column from the bottom",
         {300, 300},
         2,
         [](GameObject& g, std::vector<GameObject*>&) {
             auto* column = g.AddComponent<VerticalLayoutGroup>();
             column->childAlignment = TextAlign::LowerRight;
             column->childForceExpandWidth = column->childForceExpandHeight = false;
             // The two children are 100 tall together, so the first starts at 300 - 10 - 100 =
             // 190. Its left edge is 300 - 100 = 200.
             column->padding.bottom = 10;
         },
         {{200, 190, 100, 50}, {200, 240, 100, 50}}},
        {"ignored and inactive children keep their place",
         {400, 100},
         3,
         [](GameObject& g, std::vector<GameObject*>& ch) {
             auto* row = g.AddComponent<HorizontalLayoutGroup>();
             row->childForceExpandWidth = row->childForceExpandHeight = false;
             // Neither child may take up a slot, so the third one lands at the very start of the
             // row. The other two stay at 187 = 200 + 7 - 20 across and 48 = 50 + 3 - 5 down,
             // counted from the group's centre and their own pivots.
             ch[0]->AddComponent<LayoutElement>()->ignoreLayout = true;
             ch[1]->SetActive(false);
         },
         {{187, 48, 100, 50}, {187, 48, 100, 50}, {0, 0, 100, 50}}},  // where Check first put them
    };
    for (const Case& c : cases) Check(c);
}

TEST(Layout, GridsFillCellsFromTheirStartCorner) {
    // Shared settings for the grid cases. A cell and its gap make a step of 110, and the 100 x 50
    // children are resized to the full 100 x 100 cell. Without a constraint, a width of 350 holds
    // three columns (3 * 100 + 2 * 10 = 320), as a fourth would need 430.
    const auto grid = [](GameObject& g) {
        auto* grid = g.AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        return grid;
    };
    const Case cases[] = {
        {"two fixed columns",
         {400, 400},
         5,
         [&](GameObject& g, std::vector<GameObject*>&) {
             auto* gr = grid(g);
             gr->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             gr->constraintCount = 2;
         },
         {{0, 0, 100, 100},
          {110, 0, 100, 100},
          {0, 110, 100, 100},
          {110, 110, 100, 100},
          {0, 220, 100, 100}}},
        {"as many columns as fit",
         {350, 400},
         5,
         [&](GameObject& g, std::vector<GameObject*>&) { grid(g); },
         {{0, 0, 100, 100},
          {110, 0, 100, 100},
          {220, 0, 100, 100},
          {0, 110, 100, 100},
          {110, 110, 100, 100}}},
        {"two fixed rows, columns first",
         {400, 400},
         3,
         [&](GameObject& g, std::vector<GameObject*>&) {
             auto* gr = grid(g);
             gr->constraint = GridLayoutGroup::Constraint::FixedRowCount;
             gr->constraintCount = 2;
             // Fills downwards first: the second child goes below the first, and the third opens a
             // new column at 110.
             gr->startAxis = GridLayoutGroup::Axis::Vertical;
         },
         {{0, 0, 100, 100}, {0, 110, 100, 100}, {110, 0, 100, 100}}},
        {"from the lower right",
         {400, 400},
         3,
         [&](GameObject& g, std::vector<GameObject*>&) {
             auto* gr = grid(g);
             gr->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             gr->constraintCount = 2;
             // Three children in two columns form a 210 x 210 block, which itself stays at the
             // group's upper left. Filling starts in the block's lower-right cell (110, 110), goes
             // left, then up, so the empty cell is the upper-left one.
             gr->startCorner = GridLayoutGroup::Corner::LowerRight;
         },
         {{110, 110, 100, 100}, {0, 110, 100, 100}, {110, 0, 100, 100}}},
        {"centred with padding",
         {400, 400},
         2,
         [&](GameObject& g, std::vector<GameObject*>&) {
             auto* gr = grid(g);
             gr->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             gr->constraintCount = 2;
             gr->childAlignment = TextAlign::MiddleCenter;
             // Padding is taken off before centring: 400 - 20 - 210 = 170 is free, so the first
             // cell starts at 20 + 85 = 105. Vertically it is (400 - 100) / 2 = 150.
             gr->padding.left = 20;
         },
         {{105, 150, 100, 100}, {215, 150, 100, 100}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Layout, FitterSizesAListToItsRows) {
    UiFixture ui;
    GameObject* list = ui.Box("list", nullptr, 0, 0, 300, 10);
    list->rect()->anchorMin = {0, 1};
    list->rect()->anchorMax = {1, 1};  // stretched across: the width stays the canvas's
    // With stretched anchors the x part is added to the parent's width, giving 1080 - 40 = 1040.
    // The height of 10 is a placeholder that the fitter has to replace.
    list->rect()->sizeDelta = {-40, 10};
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->childControlHeight = column->childControlWidth = true;
    column->childForceExpandHeight = false;
    column->spacing = 10;
    column->padding.top = column->padding.bottom = 15;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Minimum 60 and preferred 100: the fitter asks for the preferred height, so the rows must
    // come out at 100 rather than squeezed.
    for (int i = 0; i < 3; ++i) Sizes(ui.Box("row", list, 0, 0, 10, 10), -1, -1, 60, 100);
    // A nested row: its preferred height comes from its own children.
    GameObject* nested = ui.Box("nested", list, 0, 0, 10, 10);
    auto* row = nested->AddComponent<HorizontalLayoutGroup>();
    // Needed for the child's preferred 80 to count; the child's own box is only 10 tall.
    row->childControlHeight = true;
    Sizes(ui.Box("tall", nested, 0, 0, 10, 10), -1, -1, -1, 80);
    ui.Frame();
    // Four children have three gaps between them: 15 + 300 + 80 + 30 + 15 = 440.
    EXPECT_NEAR(list->RectSize().y, 15 + 3 * 100 + 80 + 3 * 10 + 15, 0.01f);
    EXPECT_NEAR(list->RectSize().x, 1040, 0.01f);
    // Three rows of 100, each followed by a gap of 10, lie above the nested one: 15 + 330 = 345.
    EXPECT_NEAR(InGroup(*nested).top, 15 + 3 * 110, 0.01f);
    EXPECT_NEAR(InGroup(*nested).h, 80, 0.01f);
}

TEST(Layout, FitterSizesALabelToItsMeasuredText) {
    UiFixture ui;
    ui.scene.Provide<DrawTarget>(&ui.target);  // half the font size a character, one font size a line
    GameObject* wide = ui.Box("wide", nullptr, 0, 0, 10, 10);
    auto* label = wide->AddComponent<Text>();
    label->text = "Hello";
    // Five characters of 20 units make the expected width of 100.
    label->fontSize = 40;
    wide->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    GameObject* wrapped = ui.Box("wrapped", nullptr, 0, 0, 100, 10);
    auto* paragraph = wrapped->AddComponent<Text>();
    paragraph->text = "abcdefghijklmnopqrst";  // 200 units on one line
    // Characters are 10 units wide, so ten fit in the width of 100 and the 20 letters need two
    // lines of 20.
    paragraph->fontSize = 20;
    wrapped->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    ui.Frame();
    EXPECT_NEAR(wide->RectSize().x, 100, 0.01f);
    EXPECT_NEAR(wrapped->RectSize().y, 40, 0.01f);  // two lines at its width
    // Now 26 letters, so three lines and 60 units. The text changes after a finished layout, which
    // checks that the fitter measures again.
    paragraph->text += "uvwxyz";
    ui.Frame();
    EXPECT_NEAR(wrapped->RectSize().y, 60, 0.01f);
}

// A screen put away (clear and taking no pointer) is not laid out while hidden, and is laid out in the very
// frame it starts to show, before anything is drawn.
TEST(Layout, AHiddenScreenIsLaidOutOnceItShows) {
    UiFixture ui;
    GameObject* screen = ui.Box("screen", nullptr, 0, 0, 400, 400);
    auto* hidden = screen->AddComponent<CanvasGroup>();
    hidden->alpha = 0, hidden->blocksRaycasts = false;
    // The group hangs below the object with the CanvasGroup, so the hidden state has to be found
    // on an ancestor.
    GameObject* group = ui.Box("group", screen, 0, 0, 400, 100);
    group->AddComponent<HorizontalLayoutGroup>();
    GameObject* first = ui.Box("first", group, 0, 0, 100, 50);
    GameObject* second = ui.Box("second", group, 0, 0, 100, 50);
    ui.Frame();
    // Both boxes were built at the same place with the same size, so equal left edges mean that no
    // layout has run.
    EXPECT_FLOAT_EQ(InGroup(*second).left, InGroup(*first).left) << "left where it was built while hidden";

    hidden->alpha = 0.01f, hidden->blocksRaycasts = true;  // a fade-in's first frame
    ui.Frame();
    // One frame after the change has to be enough; a layout put off to the next frame would fail
    // here.
    EXPECT_GT(InGroup(*second).left, InGroup(*first).left) << "side by side";
}
