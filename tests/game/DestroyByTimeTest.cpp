/*
 * Steps a scene at 60 frames a second to check that an object whose time runs out is hidden, and
 * timed afresh when shown again, if hideObject is set, and is destroyed otherwise.
 */
#include "game/DestroyByTime.h"

#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Scene.h"

namespace tritile {
namespace {

void StepFor(Scene& scene, float seconds) {
    // Adding 0.5 before the truncating cast rounds to the nearest whole frame: 0.4 s gives 24
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Step(1 / 60.f);
}

TEST(DestroyByTime, AHidingEffectHidesAfterEachShowingAndARemovingOneGoes) {
    Scene scene;
    GameObject* sparkle = scene.CreateObject("Sparkle");
    auto* hiding = sparkle->AddComponent<DestroyByTime>();
    hiding->hideObject = true;
    hiding->destroyTime = 0.5f;
    GameObject* puff = scene.CreateObject("Puff");
    puff->AddComponent<DestroyByTime>();
    const Ref<GameObject> puffRef(puff);

    StepFor(scene, 0.4f);
    EXPECT_TRUE(sparkle->activeSelf());
    StepFor(scene, 0.2f);
    EXPECT_FALSE(sparkle->activeSelf());
    sparkle->SetActive(true);  // shown again: the same time again
    StepFor(scene, 0.4f);
    EXPECT_TRUE(sparkle->activeSelf());
    StepFor(scene, 0.2f);
    EXPECT_FALSE(sparkle->activeSelf());

    EXPECT_TRUE(puffRef);
    // 1.2 s have run by now, so this makes 3.7 s, past the default time that puff keeps.
    StepFor(scene, 2.5f);  // three seconds after it started
    EXPECT_FALSE(puffRef);
}

}  // namespace
}  // namespace tritile
