/*
 * Checks how a UI component finds its rectangle and its canvas group. RectT gives null on a plain
 * object, while CG looks in its cache, then on the object, and adds a group as a last resort.
 */
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"
#include "ui/UIHandler.h"

using namespace tritile;

TEST(UIHandler, RectTIsTheInterfaceRectangleOrNull) {
    Scene scene;
    GameObject* panel = scene.CreateUIObject("panel");
    EXPECT_EQ(panel->AddComponent<UIHandler>()->RectT(), panel->rect());
    EXPECT_EQ(scene.CreateObject("plain")->AddComponent<UIHandler>()->RectT(), nullptr);
}

TEST(UIHandler, CGPrefersTheCacheThenTheObjectsGroupThenANewOne) {
    Scene scene;
    GameObject* withGroup = scene.CreateUIObject("withGroup");
    auto* existing = withGroup->AddComponent<CanvasGroup>();
    auto* h = withGroup->AddComponent<UIHandler>();
    EXPECT_EQ(h->CG(), existing);
    EXPECT_EQ(h->canvasGroup.get(), existing);

    auto* bare = scene.CreateUIObject("bare")->AddComponent<UIHandler>();
    CanvasGroup* added = bare->CG();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(bare->CG(), added);
    EXPECT_EQ(bare->gameObject()->GetComponents<CanvasGroup>().size(), 1u);

    // No frame passes before the next CG call, so both the cache and the lookup must already
    // ignore the destroyed group. The count of one leaves it out too.
    added->Destroy();  // a removed group is not handed out again
    CanvasGroup* again = bare->CG();
    EXPECT_NE(again, added);
    EXPECT_EQ(bare->gameObject()->GetComponents<CanvasGroup>().size(), 1u);
}
