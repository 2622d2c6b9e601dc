/*
 * Checks how an object's local position, scale, rotation and interface rectangle combine with its
 * parent's to give world positions. Values are set on one side, local or world, and read back on
 * the other.
 */
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"

using namespace tritile;

TEST(Transform, WorldPositionComposesParents) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    GameObject* child = parent->CreateChild("c");
    child->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90 degrees to (0,
    // 2), and moves to (10, 2).
    EXPECT_NEAR(child->position().x, 10, 1e-4);
    EXPECT_NEAR(child->position().y, 2, 1e-4);
    child->SetPosition({0, 0, 0});
    // The inverse path: (0, 0) less the parent's (10, 0) is (-10, 0), turned back is (0, 10), and
    // halved is (0, 5).
    EXPECT_NEAR(child->localPosition().y, 5, 1e-4);
}

TEST(Transform, InterfaceRectanglesFollowAnchorsAndPivot) {
    Scene scene;
    GameObject* root = scene.CreateUIObject("root");
    root->rect()->sizeDelta = {1080, 1920};
    GameObject* bar = root->CreateUIChild("bar");
    // A bar along the top edge, 200 high, 20 in from the sides.
    bar->rect()->anchorMin = {0, 1};
    bar->rect()->anchorMax = {1, 1};
    bar->rect()->pivot = {0.5f, 1};
    bar->rect()->sizeDelta = {-40, 200};
    // The size is the anchor span plus sizeDelta: 1080 - 40 wide, and 0 + 200 high because both
    // anchors sit on the top edge.
    EXPECT_EQ(bar->RectSize(), (Vec2{1040, 200}));
    EXPECT_EQ(bar->localPosition(), (Vec3{0, 960, 0}));
    bar->rect()->SetOffsetMax({-20, -50});
    // Only the upper right corner moves. The bottom stays 200 below the top edge at 960, so the
    // bar runs from 760 to 910.
    EXPECT_EQ(bar->RectSize(), (Vec2{1040, 150}));
    Vec3 corners[4];
    bar->WorldCorners(corners);
    EXPECT_EQ(corners[2], (Vec3{520, 910, 0}));
    EXPECT_EQ(corners[0], (Vec3{-520, 760, 0}));
}

TEST(Transform, ReparentingKeepsTheWorldPosition) {
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->SetLocalPosition({3, 4, 0});
    GameObject* b = scene.CreateObject("b");
    b->SetLocalPosition({-1, 1, 0});
    GameObject* c = a->CreateChild("c");
    c->SetLocalPosition({1, 1, 0});
    c->SetParent(b);
    EXPECT_EQ(c->parent(), b);
    // The world position before the move, (3 + 1, 4 + 1), must survive the new parent.
    EXPECT_NEAR(c->position().x, 4, 1e-5);
    EXPECT_NEAR(c->position().y, 5, 1e-5);
    EXPECT_EQ(a->childCount(), 0);
    c->SetAsFirstSibling();
    EXPECT_EQ(b->Find("c"), c);
}
