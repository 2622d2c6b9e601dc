// What a canvas, a tinted button and a scroll view keep from one frame to the next (the outermost canvas, the
// scalers, the bounds of a list at rest) must follow every change to the tree on the very next frame.
#include <gtest/gtest.h>
#include <functional>

#include "UiFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ScrollRect.h"

namespace tritile::test {
namespace {

// A canvas scaled to half a 1080 x 1920 screen, with a nested canvas inside: both report a factor of 2.
struct Scaled : UiFixture {
    Scaled() {
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {540, 960};
        holder = Box("Holder", nullptr, 0, 0, 100, 100);
        inner = holder->AddComponent<Canvas>();
        Frame();
    }
    CanvasScaler* scaler;
    GameObject* holder;
    Canvas* inner;
};

TEST(FoundOnce, CanvasesFollowEveryChangeToTheirScalersAndTheirRoot) {
    struct Case {
        const char* change;
        std::function<void(Scaled&)> apply;
        float outer, inner;  // the factors the next frame reports
    };
    const Case cases[] = {
        {"the scaler is disabled", [](Scaled& f) { f.scaler->SetEnabled(false); }, 1, 1},
        {"the scaler is destroyed", [](Scaled& f) { f.scaler->Destroy(); }, 1, 1},
        {"a second scaler is added while the first is off",
         [](Scaled& f) {
             f.scaler->SetEnabled(false);
             f.canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {270, 480};
         },
         4, 4},
        {"the nested canvas leaves the tree", [](Scaled& f) { f.holder->SetParent(nullptr); }, 2, 1},
        {"the outer canvas is disabled", [](Scaled& f) { f.canvas->SetEnabled(false); }, 2, 1},
        {"the nested canvas's holder gets a scaler of its own, but follows its root",
         [](Scaled& f) {
             f.holder->AddComponent<CanvasScaler>()->referenceResolution = {270, 480};
         },
         2, 2},
        {"a new outer canvas takes the first one in",
         [](Scaled& f) {
             GameObject* top = f.scene.CreateUIObject("Top");
             top->AddComponent<CanvasScaler>()->referenceResolution = {270, 480};
             top->AddComponent<Canvas>();  // fits itself at once: the canvases below look up to it first
             f.canvasObject->SetParent(top);
         },
         4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Scaled f;
        ASSERT_FLOAT_EQ(f.canvas->scaleFactor(), 2);
        ASSERT_FLOAT_EQ(f.inner->scaleFactor(), 2);
        c.apply(f);
        f.Frame();
        EXPECT_FLOAT_EQ(f.canvas->scaleFactor(), c.outer);
        EXPECT_FLOAT_EQ(f.inner->scaleFactor(), c.inner);
    }
}

TEST(FoundOnce, TintedButtonGreysOutTheFrameAGroupAboveItCloses) {
    struct Case {
        const char* change;
        std::function<void(GameObject& panel, GameObject& button, CanvasGroup& group)> apply;
        bool interactable;  // after the change
    };
    const Case cases[] = {
        {"the group closes", [](GameObject&, GameObject&, CanvasGroup& g) { g.interactable = false; }, false},
        {"a closed group is disabled",
         [](GameObject&, GameObject&, CanvasGroup& g) { g.interactable = false, g.SetEnabled(false); }, true},
        {"a closed group is destroyed",
         [](GameObject&, GameObject&, CanvasGroup& g) { g.interactable = false, g.Destroy(); }, true},
        {"a closed group is added on the button itself",
         [](GameObject&, GameObject& b, CanvasGroup&) {
             b.AddComponent<CanvasGroup>()->interactable = false;
         },
         false},
        {"the button leaves a closed panel",
         [](GameObject&, GameObject& b, CanvasGroup& g) { g.interactable = false, b.SetParent(nullptr); },
         true},
        {"the button moves into a closed panel",
         [](GameObject& p, GameObject& b, CanvasGroup&) {
             GameObject* closed = p.parent()->CreateUIChild("Closed");
             closed->AddComponent<CanvasGroup>()->interactable = false;
             b.SetParent(closed);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UiFixture f;
        GameObject* panel = f.Box("Panel", nullptr, 0, 0, 500, 500);
        auto* group = panel->AddComponent<CanvasGroup>();
        GameObject* object = f.Box("Button", panel, 0, 0, 100, 100);
        auto* image = object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->transition = ButtonTransition::ColorTint;
        f.Frame();
        ASSERT_EQ(image->stateTint(), Color::White());
        c.apply(*panel, *object, *group);
        f.Frame();
        EXPECT_EQ(image->stateTint(), c.interactable ? Color::White() : button->disabledColor);
    }
}

TEST(FoundOnce, ListAtRestReportsTheFrameItsContentOrViewChanges) {
    struct Case {
        const char* change;
        std::function<void(GameObject& view, GameObject& content)> apply;
        float reported;  // the vertical position the next frame reports
    };
    const Case cases[] = {
        {"the content is moved from outside",
         [](GameObject&, GameObject& c) { c.rect()->anchoredPosition.y += 50; }, 0.25f},
        {"the content grows", [](GameObject&, GameObject& c) { c.rect()->sizeDelta.y = 600; }, 0.75f},
        {"the view grows", [](GameObject& v, GameObject&) { v.rect()->sizeDelta.y = 300; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UiFixture f;
        // A list of 400 units in a view of 200, held at its top, scrolled half way and at rest.
        GameObject* view = f.Box("View", nullptr, 0, 0, 200, 200);
        GameObject* content = f.Box("Content", view, 0, 0, 200, 400);
        content->rect()->anchorMin = content->rect()->anchorMax = {0.5f, 1};
        content->rect()->pivot = {0.5f, 1};
        auto* scroll = view->AddComponent<ScrollRect>();
        content->rect()->anchoredPosition.y = 100;
        scroll->content = content;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        float reported = -1;
        scroll->onValueChanged.AddListener([&](Vec2 p) { reported = p.y; });
        f.Frame();
        f.Frame();
        ASSERT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);
        reported = -1;
        c.apply(*view, *content);
        f.Frame();
        EXPECT_FLOAT_EQ(reported, c.reported);
        EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, c.reported);
    }
}

// A held list keeps its content's bounds while nothing above it changes: a change of size anywhere on the
// way up, the content's own or an ancestor's the view stretches with, is clamped on the next frame.
TEST(FoundOnce, HeldListClampsTheFrameAfterASizeChangesAnywhereAbove) {
    struct Case {
        const char* change;
        std::function<void(GameObject& frame, GameObject& content)> apply;
    };
    const Case cases[] = {
        {"the content shrinks", [](GameObject&, GameObject& c) { c.rect()->sizeDelta.y = 300; }},
        {"the frame the view fills grows", [](GameObject& f, GameObject&) { f.rect()->sizeDelta.y = 300; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UiFixture f;
        // A list of 400 units in a view of 200 that fills its frame, held at its end and at rest.
        GameObject* frame = f.Box("Frame", nullptr, 0, 0, 200, 200);
        GameObject* view = f.Box("View", frame, 0, 0, 0, 0);
        view->rect()->Stretch();
        GameObject* content = f.Box("Content", view, 0, 200, 200, 400);
        content->rect()->anchorMin = content->rect()->anchorMax = {0.5f, 1};
        content->rect()->pivot = {0.5f, 1};
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        f.Frame();
        f.Frame();
        ASSERT_FLOAT_EQ(content->rect()->anchoredPosition.y, 200);
        c.apply(*frame, *content);
        f.Frame();
        // A hundred units of the view lie past the content's end: it comes down by as much.
        EXPECT_FLOAT_EQ(content->rect()->anchoredPosition.y, 100);
        EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    }
}

}  // namespace
}  // namespace tritile::test
