#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/ScrollRect.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A 400 x 400 masked viewport in the middle of the screen with a vertical list 1000 units tall anchored at
// its top: the list can move up by 600 units.
struct List {
    explicit List(ScrollRect::MovementType movement, float height = 1000) {
        ui.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        viewport = ui.Box("viewport", nullptr, 0, 0, 400, 400);
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask2D>();
        content = viewport->CreateUIChild("content");
        content->rect()->anchorMin = {0, 1};
        content->rect()->anchorMax = {1, 1};
        content->rect()->pivot = {0.5f, 1};
        content->rect()->sizeDelta = {0, height};
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        ui.Frame();
    }
    float y() const { return content->rect()->anchoredPosition.y; }
    // A 100 units tall row with a button, its centre `below` units under the top of the list.
    GameObject* Row(float below, int& clicks) {
        GameObject* row = ui.Box("row", content, 0, -below, 400, 100);
        row->rect()->anchorMin = row->rect()->anchorMax = {0.5f, 1};
        row->AddComponent<Image>();
        row->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return row;
    }
    // Drags from the viewport's centre by `dy` screen pixels upwards, in `steps` frames, without releasing.
    void DragUp(float dy, int steps = 4) {
        const Vec2 from = ui.Screen(0, 0);
        ui.Press(from);
        for (int i = 1; i <= steps; ++i) ui.Move({from.x, from.y - dy * static_cast<float>(i) / steps});
    }
    void Release() { ui.Release(ui.scene.input().pointerPosition()); }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) ui.Frame();
    }

    UiFixture ui;
    GameObject* viewport;
    GameObject* content;
    ScrollRect* scroll;
};

}  // namespace

TEST(ScrollRect, ClampedListStopsAtItsEnds) {
    struct Case {
        float drag;  // pixels up
        float y;
    };
    for (const Case& c : {Case{250, 250}, Case{1000, 600}, Case{-300, 0}}) {
        List list(ScrollRect::MovementType::Clamped);
        list.DragUp(c.drag);
        EXPECT_NEAR(list.y(), c.y, 0.01f) << "while dragging " << c.drag;
        list.Release();
        list.Run(2);
        EXPECT_GE(list.y(), 0);
        EXPECT_LE(list.y(), 600);
    }
}

TEST(ScrollRect, ElasticListStretchesBeyondItsEndAndSpringsBack) {
    List list(ScrollRect::MovementType::Elastic);
    list.DragUp(-300);
    EXPECT_LT(list.y(), -50);   // it follows the finger a little
    EXPECT_GT(list.y(), -300);  // but less than the finger moved
    list.Release();
    list.Run(1);
    EXPECT_NEAR(list.y(), 0, 1);
    EXPECT_EQ(list.scroll->velocity().y, 0);
}

TEST(ScrollRect, ListKeepsGlidingAfterAFlingAndSettles) {
    List list(ScrollRect::MovementType::Elastic);
    list.DragUp(120, 3);
    const float released = list.y();
    list.Release();
    list.Run(0.2f);
    EXPECT_GT(list.y(), released + 20);
    list.Run(3);
    EXPECT_EQ(list.scroll->velocity().y, 0);
    EXPECT_LE(list.y(), 600.5f);
    const float settled = list.y();
    list.Run(0.5f);
    EXPECT_FLOAT_EQ(list.y(), settled);
}

TEST(ScrollRect, WithoutInertiaStopsWhereReleased) {
    List list(ScrollRect::MovementType::Clamped);
    list.scroll->inertia = false;
    list.DragUp(120, 3);
    list.Release();
    list.Run(0.5f);
    EXPECT_NEAR(list.y(), 120, 0.01f);
}

TEST(ScrollRect, ShortListDoesNotScroll) {
    List list(ScrollRect::MovementType::Clamped, 300);
    list.DragUp(200);
    EXPECT_NEAR(list.y(), 0, 0.01f);
    EXPECT_EQ(list.scroll->normalizedPosition().y, 0);
}

TEST(ScrollRect, NormalizedPositionRunsFromBottomToTopAndIsReported) {
    List list(ScrollRect::MovementType::Clamped);
    std::vector<Vec2> reported;
    list.scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
    EXPECT_NEAR(list.scroll->normalizedPosition().y, 1, 1e-5f);
    list.scroll->SetNormalizedPosition(0.25f, 1);
    EXPECT_NEAR(list.y(), 450, 0.01f);
    EXPECT_NEAR(list.scroll->normalizedPosition().y, 0.25f, 1e-5f);
    list.ui.Frame();
    list.ui.Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
}

TEST(ScrollRect, DragBeyondTheThresholdCancelsTheClick) {
    struct Case {
        float drag;
        int clicks;
        float y;
    };
    for (const Case& c : {Case{5, 1, 0}, Case{30, 0, 30}}) {
        List list(ScrollRect::MovementType::Clamped);
        int clicks = 0;
        list.Row(200, clicks);
        list.DragUp(c.drag);
        EXPECT_NEAR(list.y(), c.y, 0.01f) << c.drag;
        list.Release();
        EXPECT_EQ(clicks, c.clicks) << c.drag;
    }
}

TEST(ScrollRect, RowsScrolledOutOfTheViewportCannotBeTapped) {
    List list(ScrollRect::MovementType::Clamped);
    int clicks = 0;
    list.Row(500, clicks);  // 50 to 150 units below the viewport
    list.ui.Frame();
    list.ui.Tap(list.ui.Screen(0, -300));
    EXPECT_EQ(clicks, 0);
    list.scroll->SetNormalizedPosition(0.5f, 1);  // the list moves up by 300
    list.ui.Frame();
    list.ui.Tap(list.ui.Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

// What a component that snaps or pages the view hears: a press that stays within the threshold is no drag;
// a drag begins once, moves in each frame of the press, the release's included (the content already where the
// finger put it), and ends once.
TEST(ScrollRect, TellsOfADragAsItBeginsMovesAndEnds) {
    struct Case {
        float drag;
        const char* heard;
    };
    for (const Case& c : {Case{5, ""}, Case{60, "begin move move move move move end"}}) {
        List list(ScrollRect::MovementType::Clamped);
        std::string heard;
        auto hear = [&heard](const char* what) { heard += heard.empty() ? what : std::string(" ") + what; };
        list.scroll->onBeginDrag.AddListener([&] { hear("begin"); });
        list.scroll->onDrag.AddListener([&] {
            EXPECT_NEAR(list.y(), std::min(c.drag, -(list.ui.scene.input().pointerPosition().y - 960)),
                        0.01f);
            hear("move");
        });
        list.scroll->onEndDrag.AddListener([&] { hear("end"); });
        list.DragUp(c.drag);
        list.Release();
        list.Run(0.5f);
        EXPECT_EQ(heard, c.heard) << c.drag;
    }
}

TEST(ScrollRect, TheWheelOverTheListScrollsItWithinItsEnds) {
    struct Case {
        ScrollRect::MovementType movement;
        std::vector<float> notches;  // one turn a frame, the pointer over the list
        float y;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, {1}, 120},     {ScrollRect::MovementType::Clamped, {2, 1}, 360},
        {ScrollRect::MovementType::Clamped, {9}, 600},      // held at the end
        {ScrollRect::MovementType::Elastic, {9, -1}, 480},  // never stretched beyond it by the wheel
        {ScrollRect::MovementType::Clamped, {-3}, 0},
    };
    for (const Case& c : cases) {
        List list(c.movement);
        list.ui.scene.input().PointerMove(list.ui.Screen(0, 0));
        for (float n : c.notches) {
            list.ui.scene.input().Wheel(n);
            list.ui.Frame();
        }
        EXPECT_NEAR(list.y(), c.y, 0.01f) << c.notches.front();
    }
}

TEST(ScrollRect, TheWheelElsewhereLeavesTheListAndAPagingViewTakesItsNotches) {
    List list(ScrollRect::MovementType::Clamped);
    list.ui.scene.input().PointerMove(list.ui.Screen(0, 400));  // above the viewport
    list.ui.scene.input().Wheel(1);
    list.ui.Frame();
    EXPECT_EQ(list.y(), 0);

    std::vector<float> heard;
    list.scroll->wheelMoves = false;
    list.scroll->onWheel.AddListener([&heard](float n) { heard.push_back(n); });
    list.ui.scene.input().PointerMove(list.ui.Screen(0, 0));
    list.ui.scene.input().Wheel(-2);
    list.ui.Frame();
    EXPECT_EQ(list.y(), 0);
    EXPECT_EQ(heard, std::vector<float>{-2});
}
