/*
 * Checks which graphic a pointer hits and when buttons and key shortcuts turn input into clicks.
 * Most tests start from a fixture with two stacked panels, change one thing, run a frame so that
 * the scene is up to date, then feed input and count clicks through listeners. The table tests
 * build a new fixture for every case, so presses and counters do not carry over. Positions are
 * canvas units from the centre, converted to screen coordinates before use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/KeyShortcut.h"
#include "runtime/ui/RectMask2D.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// A fixture with an event system and two overlapping 200 x 200 panels in the middle of the screen, "back"
// below "front", each with an image.
struct Panels {
    Panels() {
        // The panels made next go under the fixture's main canvas, front after back, which is what
        // puts front on top.
        events = ui.scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        back = Panel("back", nullptr);
        front = Panel("front", nullptr);
    }
    GameObject* Panel(const std::string& name, GameObject* parent, float x = 0, float y = 0) {
        GameObject* o = ui.Box(name, parent, x, y, 200, 200);
        o->AddComponent<Image>();
        return o;
    }
    // The listener holds a reference to the caller's counter, so the counter must live as long as
    // clicks can arrive.
    Button* MakeButton(GameObject* o, int& clicks) {
        auto* button = o->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // An empty string stands for no hit, which lets the tables name the expected result in one
    // field.
    std::string HitAt(Vec2 screen) const {
        const Graphic* g = events->Raycast(screen);
        return g ? g->gameObject()->name : "";
    }

    UiFixture ui;
    EventSystem* events;
    GameObject* back;
    GameObject* front;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(Pointer, HitsTheTopmostTargetThatTakesThePointer) {
    struct Case {
        const char* name;
        std::function<void(Panels&)> setup;
        const char* hit;
        Vec2 at{0, 0};  // canvas units from the centre
    };
    const Case cases[] = {
        {"the later sibling is on top", [](Panels&) {}, "front"},
        {"a child is above its parent",
         [](Panels& t) {
             // The child belongs to back, so back must come after front for the child to be on
             // top; then only child against parent is left to decide.
             t.Panel("child", t.back);
             t.back->SetAsLastSibling();
         },
         "child"},
        {"not a raycast target", [](Panels& t) { t.front->GetComponent<Image>()->raycastTarget = false; },
         "back"},
        {"inactive", [](Panels& t) { t.front->SetActive(false); }, "back"},
        {"disabled graphic", [](Panels& t) { t.front->GetComponent<Image>()->SetEnabled(false); }, "back"},
        {"group that lets the pointer through",
         [](Panels& t) {
             // The inner panel has no group of its own. The hit must fall through both it and
             // front, which shows that the setting reaches descendants.
             t.Panel("inner", t.front);
             t.front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "back"},
        {"transparent group still blocks", [](Panels& t) { t.front->AddComponent<CanvasGroup>()->alpha = 0; },
         "front"},
        {"masked away",
         [](Panels& t) {
             // The front image is switched off so that it cannot be the answer. The spill panel
             // covers 200 to 400 vertically and the mask only -100 to 100, so the point at 300 is
             // inside the panel but clipped away.
             t.front->GetComponent<Image>()->raycastTarget = false;
             t.front->AddComponent<RectMask2D>();
             t.Panel("spill", t.front, 0, 300);
         },
         "",
         {0, 300}},
        {"higher canvas wins though made first",
         [](Panels& t) {
             GameObject* top = t.ui.scene.CreateUIObject("TopCanvas");
             top->AddComponent<Canvas>()->sortingOrder = 10;
             // Sibling order now favours the main canvas, so only the sorting order of 10 can make
             // the popup win.
             t.ui.scene.roots().front()->SetAsLastSibling();  // the main canvas now comes later
             t.Panel("popup", top);
         },
         "popup"},
        {"equal canvases: the later one",
         [](Panels& t) {
             GameObject* next = t.ui.scene.CreateUIObject("NextCanvas");
             // The sorting order is left at its default, so the position among the roots decides.
             next->AddComponent<Canvas>();
             t.Panel("overlay", next);
         },
         "overlay"},
    };
    for (const Case& c : cases) {
        Panels t;
        c.setup(t);
        t.ui.Frame();
        EXPECT_EQ(t.HitAt(t.ui.Screen(c.at.x, c.at.y)), c.hit) << c.name;
    }
}

// The front panel spans -100 to 100 and the other one 200 to 400, so x = 300 is on the second
// button and the two never overlap. Sliding from -80 to 80 stays within front and must still
// click.
TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameButton) {
    struct Case {
        const char* name;
        Vec2 down, up;  // canvas units
        int frontClicks, otherClicks;
    };
    const Case cases[] = {
        {"tap", {0, 0}, {0, 0}, 1, 0},
        {"slide off onto another button", {0, 0}, {300, 0}, 0, 0},
        {"slide onto the button", {300, 0}, {0, 0}, 0, 0},
        {"slide within the button", {-80, 0}, {80, 0}, 1, 0},
        {"press on nothing", {0, 600}, {0, 600}, 0, 0},
    };
    for (const Case& c : cases) {
        Panels t;
        int frontClicks = 0, otherClicks = 0;
        t.MakeButton(t.front, frontClicks);
        t.MakeButton(t.Panel("other", nullptr, 300, 0), otherClicks);
        t.ui.Frame();
        t.ui.Press(t.ui.Screen(c.down.x, c.down.y));
        // The pointer is moved before the release, as a real drag would do, so the release is
        // judged at its new place.
        t.ui.Move(t.ui.Screen(c.up.x, c.up.y));
        t.ui.Release(t.ui.Screen(c.up.x, c.up.y));
        EXPECT_EQ(frontClicks, c.frontClicks) << c.name;
        EXPECT_EQ(otherClicks, c.otherClicks) << c.name;
    }
}

// The icon covers the whole button and takes the hit but has no button itself, so the click has to
// be passed up to its parent.
TEST(Pointer, ButtonUnderAnImageChildIsClickedThroughIt) {
    Panels t;
    int clicks = 0;
    t.MakeButton(t.front, clicks);
    t.Panel("icon", t.front);  // the press lands on the child
    t.ui.Frame();
    t.ui.Tap(t.ui.Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, PressAndReleaseInOneFrameClicks) {
    Panels t;
    int clicks = 0;
    t.MakeButton(t.front, clicks);
    t.ui.Frame();
    // Both events are fed in before the next frame. Code that looked only at whether the pointer
    // is down at frame time would miss this tap.
    t.ui.scene.input().PointerDown(t.ui.Screen(0, 0));
    t.ui.scene.input().PointerUp(t.ui.Screen(0, 0));
    t.ui.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, OnlyInteractableButtonsClick) {
    struct Case {
        const char* name;
        std::function<void(Panels&, Button&)> setup;
        int clicks;
    };
    const Case cases[] = {
        {"interactable", [](Panels&, Button&) {}, 1},
        {"not interactable", [](Panels&, Button& b) { b.interactable = false; }, 0},
        {"disabled", [](Panels&, Button& b) { b.SetEnabled(false); }, 0},
        {"group above not interactable",
         [](Panels& t, Button&) { t.front->parent()->AddComponent<CanvasGroup>()->interactable = false; }, 0},
        {"disabled group above does not count",
         [](Panels& t, Button&) {
             // A disabled group must have no effect, although its interactable flag is still
             // false.
             auto* g = t.front->parent()->AddComponent<CanvasGroup>();
             g->interactable = false;
             g->SetEnabled(false);
         },
         1},
        {"made not interactable while held", [](Panels&, Button&) {}, 0},
    };
    for (const Case& c : cases) {
        Panels t;
        int clicks = 0;
        Button* button = t.MakeButton(t.front, clicks);
        c.setup(t, *button);
        t.ui.Frame();
        t.ui.Press(t.ui.Screen(0, 0));
        // This case cannot be done in setup, which runs before the press, so it is picked out by
        // its name. Renaming the case means changing this line too. The std::string makes it
        // compare text instead of pointers.
        if (c.name == std::string("made not interactable while held")) button->interactable = false;
        t.ui.Release(t.ui.Screen(0, 0));
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(Pointer, GroupThatDoesNotBlockLetsTheTapReachTheButtonBelow) {
    Panels t;
    int backClicks = 0, frontClicks = 0;
    t.MakeButton(t.back, backClicks);
    t.MakeButton(t.front, frontClicks);
    // The group sits on the front button's own object, so its image is skipped and the ray goes on
    // to the button behind.
    t.front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    t.ui.Frame();
    t.ui.Tap(t.ui.Screen(0, 0));
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
}

// Covers a listener list that changes while it is being called. The first tap counts twice, once
// per listener, even though the first one empties the list and destroys the object. The second tap
// must add nothing, so the total is 2.
TEST(Pointer, ListenersMayRemoveThemselvesOrDestroyTheButton) {
    Panels t;
    int clicks = 0;
    auto* button = t.front->AddComponent<Button>();
    button->onClick.AddListener([&] {
        ++clicks;
        button->onClick.RemoveAllListeners();
        t.front->Destroy();
    });
    button->onClick.AddListener([&] { ++clicks; });  // still called this time
    t.ui.Frame();
    t.ui.Tap(t.ui.Screen(0, 0));
    t.ui.Tap(t.ui.Screen(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST(Pointer, IsPointerOverUIFollowsThePointer) {
    Panels t;
    t.ui.Frame();
    t.ui.Move(t.ui.Screen(0, 0));
    EXPECT_TRUE(t.events->IsPointerOverUI());
    // The panels reach only 100 units up, so nothing lies under the pointer at 500. No frame runs
    // in between: the answer must follow the move itself.
    t.ui.Move(t.ui.Screen(0, 500));
    EXPECT_FALSE(t.events->IsPointerOverUI());
    // The scene offers this very event system as its service, so other code can find it without a
    // pointer.
    EXPECT_EQ(t.ui.scene.Service<EventSystem>(), t.events);
}

TEST(Pointer, PressedButtonShrinksAndComesBackExactly) {
    Panels t;
    int clicks = 0;
    Button* button = t.MakeButton(t.front, clicks);
    // A scale other than 1 shows that pressing multiplies the object's own scale instead of
    // replacing it.
    t.front->SetLocalScale({2, 2, 1});
    t.ui.Frame();
    t.ui.Press(t.ui.Screen(0, 0));
    // Ten frames give the change time to finish, so the end value is checked and not a step on the
    // way.
    for (int i = 0; i < 10; ++i) t.ui.Frame();
    EXPECT_NEAR(t.front->localScale().x, 2 * button->pressedScale, 1e-5f);
    t.ui.Release(t.ui.Screen(0, 0));
    for (int i = 0; i < 10; ++i) t.ui.Frame();
    // Exact equality on purpose: a scale recovered by calculation could be slightly off and drift
    // over many presses.
    EXPECT_EQ(t.front->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, PressedButtonTintsItsGraphic) {
    Panels t;
    int clicks = 0;
    Button* button = t.MakeButton(t.front, clicks);
    button->transition = ButtonTransition::ColorTint;
    auto* image = t.front->GetComponent<Image>();
    t.ui.Frame();
    t.ui.Press(t.ui.Screen(0, 0));
    for (int i = 0; i < 10; ++i) t.ui.Frame();
    // The tint is held apart from the image's colour, so releasing can bring it back to white
    // without having to remember what the colour was.
    EXPECT_EQ(image->stateTint(), button->pressedColor);
    EXPECT_EQ(image->color, Color::White());  // the designer's colour is left alone
    t.ui.Release(t.ui.Screen(0, 0));
    for (int i = 0; i < 10; ++i) t.ui.Frame();
    EXPECT_EQ(image->stateTint(), Color::White());
}

// A key press must obey the same conditions as a tap on the button: shown, interactable along with
// the groups above it, and not covered by anything that takes the pointer.
TEST(KeyShortcut, ClicksItsButtonOnlyWhereATapOnItWould) {
    struct Case {
        const char* name;
        std::function<void(Panels&, Button&)> setup;
        char key;
        int clicks;
    };
    const Case cases[] = {
        {"shown and free", [](Panels&, Button&) {}, 'u', 1},
        {"another key", [](Panels&, Button&) {}, 'h', 0},
        {"hidden", [](Panels& t, Button&) { t.back->SetActive(false); }, 'u', 0},
        {"not interactable", [](Panels&, Button& b) { b.interactable = false; }, 'u', 0},
        {"group above not interactable",
         [](Panels& t, Button&) { t.back->parent()->AddComponent<CanvasGroup>()->interactable = false; }, 'u',
         0},
        {"covered, as by a popup", [](Panels& t, Button&) { t.front->SetActive(true); }, 'u', 0},
        {"covered by what lets taps through",
         [](Panels& t, Button&) {
             t.front->SetActive(true);
             // The panel still covers the button but no longer takes taps, so the shortcut works
             // again.
             t.front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         'u', 1},
    };
    for (const Case& c : cases) {
        Panels t;
        // Hidden to start with, so back is uncovered; the covering cases switch it on again.
        t.front->SetActive(false);
        int clicks = 0;
        Button* button = t.MakeButton(t.back, clicks);
        t.back->AddComponent<KeyShortcut>()->key = 'u';
        c.setup(t, *button);
        t.ui.Frame();
        t.ui.scene.input().KeyDown(c.key);
        t.ui.Frame();
        t.ui.Frame();  // the key belongs to its frame only
        // After two frames a working shortcut has still clicked exactly once.
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}
