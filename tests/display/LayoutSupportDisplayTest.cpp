#include <gtest/gtest.h>

#include "display/DeviceScreenChanged.h"
#include "display/GridLayoutGroupSupportDisplay.h"
#include "display/LayoutSupportDisplay.h"
#include "display/RatioResolution.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/VerticalLayoutGroup.h"

using namespace tritile;

// The four records' classes: a tall phone above 2, exactly 2 its own, a phone above 1.5, a tablet below.
TEST(LayoutSupportDisplay, SortsEveryShapeIntoItsRecord) {
    using C = LayoutSupportDisplay::RatioClass;
    struct Case {
        Vec2 screen;
        C record;
    };
    for (const Case c :
         {Case{{720, 1280}, C::Normal}, Case{{1080, 1920}, C::Normal}, Case{{1080, 2340}, C::Large2},
          Case{{1179, 2556}, C::Large2}, Case{{1200, 1920}, C::Normal}, Case{{1536, 2048}, C::Tablet},
          Case{{1620, 2160}, C::Tablet}, Case{{1920, 1080}, C::Normal}, Case{{2048, 1536}, C::Tablet},
          Case{{1000, 2000}, C::Equal2}, Case{{1000, 1500}, C::Tablet}})
        EXPECT_EQ(LayoutSupportDisplay::ClassOf(RatioResolution::GetResolution(c.screen)), c.record)
            << c.screen.x << "x" << c.screen.y;
}

// The screen's record is written into the layout component of its kind; a record that keeps the defaults
// changes nothing; minimum sizes made from a rectangle follow it every frame.
TEST(LayoutSupportDisplay, WritesTheRecordOfTheScreensClass) {
    Scene scene;
    scene.SetScreenSize({1536, 2048});
    GameObject* gridObject = scene.CreateUIObject("Grid");
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    auto* gridSupport = gridObject->AddComponent<LayoutSupportDisplay>();
    gridSupport->layoutSupportType = LayoutSupportType::GirdLayOutGroup;
    gridSupport->gridLayoutGroupTabletRatio = {10, 20, 30, 40, {250, 280}, {12, 14}, false};
    gridSupport->gridLayoutGroupNormalRatio = {1, 1, 1, 1, {1, 1}, {1, 1}, false};

    GameObject* column = scene.CreateUIObject("Column");
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 7;
    column->AddComponent<LayoutSupportDisplay>()->layoutSupportType =
        LayoutSupportType::HorizontalOrVerticalLayoutGroup;  // every record keeps the defaults

    GameObject* target = scene.CreateUIObject("Target");
    target->rect()->sizeDelta = {400, 300};
    GameObject* elementObject = scene.CreateUIObject("Element");
    auto* element = elementObject->AddComponent<LayoutElement>();
    auto* elementSupport = elementObject->AddComponent<LayoutSupportDisplay>();
    elementSupport->rectTarget = target;
    elementSupport->layoutTabletRatio = {4, 0, false, true};

    scene.Step(1 / 60.f);
    EXPECT_EQ(grid->cellSize, (Vec2{250, 280}));
    EXPECT_EQ(grid->spacing, (Vec2{12, 14}));
    EXPECT_EQ(grid->padding.left, 10);
    EXPECT_EQ(grid->padding.bottom, 40);
    EXPECT_EQ(group->spacing, 7);
    EXPECT_EQ(element->minWidth, 100);
    EXPECT_EQ(element->minHeight, 1);  // a divisor of 0: the rectangle's own height
    target->rect()->sizeDelta = {800, 300};
    scene.Step(1 / 60.f);
    EXPECT_EQ(element->minWidth, 200);
}

// While the screen settles, the cells follow the rectangle's width and the spacing grows with them from the
// grid's own spacing, however many notifications come.
TEST(GridLayoutGroupSupportDisplay, ScalesTheCellsToTheRectangleWithoutCompoundingTheSpacing) {
    Scene scene;
    scene.SetScreenSize({1080, 1920});
    scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    GameObject* rect = scene.CreateUIObject("Rect");
    rect->rect()->sizeDelta = {300, 100};
    GameObject* gridObject = scene.CreateUIObject("Grid");
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 200};
    grid->spacing = {10, 20};
    GameObject* cell = gridObject->CreateUIChild("Cell");
    auto* support = gridObject->AddComponent<GridLayoutGroupSupportDisplay>();
    support->rectCaculator = rect;

    scene.Step(1 / 60.f);
    EXPECT_EQ(support->scale, 1);  // nothing changed yet
    scene.SetScreenSize({1536, 2048});
    scene.Advance(3);  // every frame of the update window
    EXPECT_FLOAT_EQ(support->scale, 1.5f);
    EXPECT_EQ(grid->spacing, (Vec2{15, 30}));
    EXPECT_EQ(cell->localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
}
