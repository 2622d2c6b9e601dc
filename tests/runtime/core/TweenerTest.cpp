/*
 * Starts tweens on scene objects, advances the scene in chosen amounts, and checks positions,
 * completion callbacks and the number still running. The scene's tweener holds the running tweens,
 * and time moves only through Advance, so each check falls at a known point of the motion.
 */
#include <gtest/gtest.h>

#include "runtime/core/Scene.h"

using namespace tritile;

TEST(Tweener, MovesToTheTargetAfterItsDelayAndCallsBack) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    int done = 0;
    scene.tweener().Move(*o, {10, 0, 0}, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear).OnComplete([&] {
        ++done;
    });
    scene.Advance(0.25f);
    EXPECT_NEAR(o->position().x, 0, 1e-3);
    scene.Advance(0.25f);
    // Half a second has passed, 0.25 s of it delay, so the linear move is halfway through its 0.5
    // s: 5 of 10.
    EXPECT_NEAR(o->position().x, 5, 1e-3);
    scene.Advance(0.25f);
    EXPECT_EQ(o->position(), (Vec3{10, 0, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scene.tweener().RunningCount(), 0);
}

TEST(Tweener, CancelAllStopsWhereTheyAreWithoutCallbacks) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    bool called = false;
    scene.tweener().Scale(*o, {2, 2, 2}, 1.f).OnComplete([&] { called = true; });
    scene.Advance(0.5f);
    // Taken before the cancel, so a jump to the start or the end value would show.
    const Vec3 mid = o->localScale();
    scene.tweener().CancelAll();
    scene.Advance(1.f);
    EXPECT_EQ(o->localScale(), mid);
    EXPECT_FALSE(called);
}

TEST(Tweener, ATweenWhoseObjectIsGoneIsDropped) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    bool called = false;
    scene.tweener().Move(*o, {1, 1, 0}, 0.2f).OnComplete([&] { called = true; });
    // Destroyed before the first step, while the tween still refers to it.
    o->Destroy();
    scene.Advance(0.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(scene.tweener().RunningCount(), 0);
}

TEST(Tweener, CallbacksMayStartAndCancelTweens) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    GameObject* other = scene.CreateObject("other");
    scene.tweener().Move(*other, {5, 0, 0}, 1.f);
    scene.tweener().Move(*o, {1, 0, 0}, 0.1f).OnComplete([&] {
        // Runs while the tweener is finishing the tween that called it. The move started after the
        // cancel must survive, and it carries the object on from 1 to 2.
        scene.tweener().CancelAll();
        scene.tweener().Move(*o, {2, 0, 0}, 0.1f);
    });
    scene.Advance(0.5f);
    EXPECT_EQ(o->position(), (Vec3{2, 0, 0}));
    EXPECT_LT(other->position().x, 5);
}
