#include <gtest/gtest.h>

#include "display/DeviceScreenChanged.h"
#include "display/SmartGridLayoutGroup.h"
#include "display/SmartLayoutElement.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/LayoutElement.h"

using namespace tritile;

namespace {

template <class Data>
Data Entry(float min, float max) {
    Data data;
    data.minRatio = min, data.maxRatio = max;
    return data;
}

}  // namespace

// The entries of the screen's class apply at start and again after the screen changes to another class; of
// two matching entries the later one wins; a class with no entry keeps the last values.
TEST(SmartLayout, AppliesTheValuesOfTheScreensClassAfterEachChange) {
    Scene scene;
    scene.SetScreenSize({1080, 1920});
    scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    GameObject* object = scene.CreateUIObject("Grid");
    auto* grid = object->AddComponent<GridLayoutGroup>();
    auto* smartGrid = object->AddComponent<SmartGridLayoutGroup>();
    auto phone = Entry<SmartGridLayoutGroup::AdjustGridLayoutGroupData>(1.6f, 1.88f);
    phone.left = 10, phone.top = 20, phone.cellsize = {200, 200}, phone.spacing = {8, 8};
    auto phoneLater = phone;
    phoneLater.cellsize = {220, 220};
    auto tablet = Entry<SmartGridLayoutGroup::AdjustGridLayoutGroupData>(1.3f, 1.51f);
    tablet.left = 40, tablet.bottom = 30, tablet.cellsize = {260, 240}, tablet.spacing = {16, 12};
    smartGrid->adjustDatas = {phone, tablet, phoneLater};
    auto* element = object->AddComponent<LayoutElement>();
    auto* smartElement = object->AddComponent<SmartLayoutElement>();
    auto tall = Entry<SmartLayoutElement::AdjustLayoutElementData>(1.98f, 2.5f);
    tall.minWidth = 500, tall.minHeight = 90;
    smartElement->layoutElementDatas = {tall};

    scene.Step(1 / 60.f);
    EXPECT_EQ(grid->cellSize, (Vec2{220, 220}));
    EXPECT_EQ(grid->padding.left, 10);
    EXPECT_EQ(grid->padding.top, 20);
    EXPECT_EQ(element->minWidth, -1);  // no entry for a normal phone

    scene.SetScreenSize({1536, 2048});
    scene.Step(1 / 60.f);
    EXPECT_EQ(grid->cellSize, (Vec2{260, 240}));
    EXPECT_EQ(grid->spacing, (Vec2{16, 12}));
    EXPECT_EQ(grid->padding.left, 40);
    EXPECT_EQ(grid->padding.bottom, 30);

    scene.SetScreenSize({1080, 2340});
    scene.Step(1 / 60.f);
    EXPECT_EQ(element->minWidth, 500);
    EXPECT_EQ(element->minHeight, 90);
    EXPECT_EQ(grid->cellSize, (Vec2{260, 240}));  // no grid entry for a tall phone: the tablet's stay
}

// Authoring makes one entry per class holding the component's current values.
TEST(SmartLayout, CreateDataMakesAnEntryPerClass) {
    Scene scene;
    GameObject* object = scene.CreateUIObject("Grid");
    object->AddComponent<GridLayoutGroup>()->cellSize = {123, 45};
    auto* smartGrid = object->AddComponent<SmartGridLayoutGroup>();
    smartGrid->GUIEditor();
    ASSERT_EQ(smartGrid->adjustDatas.size(), 4u);
    EXPECT_EQ(smartGrid->adjustDatas[2].adjustName, "Tablet");
    EXPECT_EQ(smartGrid->adjustDatas[2].minRatio, 1.3f);
    EXPECT_EQ(smartGrid->adjustDatas[3].cellsize, (Vec2{123, 45}));
}
