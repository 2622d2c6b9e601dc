/*
 * Checks when delayed tasks run and what cancels them. A task is tied to an owner component and
 * runs only as the scene advances, so the tests schedule, change the owner, advance and compare
 * the frame numbers stored in `ranAt`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Scene.h"
#include "ui/Timer.h"

using namespace tritile;

namespace {

class Owner : public Component {};

struct Fixture {
    Scene scene;
    GameObject* object = scene.CreateObject("owner");
    Owner* owner = object->AddComponent<Owner>();
    std::vector<std::int64_t> ranAt;  // frame numbers
    Timer::Task Mark() {
        return [this] { ranAt.push_back(scene.time().frameCount); };
    }
};

}  // namespace

TEST(Timer, RunsTheTaskOnceAfterTheDelay) {
    Fixture f;
    Timer::Schedule(*f.owner, 0.2f, f.Mark());
    // A zero delay still waits for the first stepped frame, giving 1; 0.2 seconds at 60 frames a
    // second gives 12.
    Timer::Schedule(*f.owner, 0, f.Mark());
    f.scene.Advance(1);
    EXPECT_EQ(f.ranAt, (std::vector<std::int64_t>{1, 12}));
    EXPECT_EQ(Timer::behaviour(f.scene), f.owner);
}

TEST(Timer, AnInactiveOwnerDropsTheTaskSilently) {
    Fixture f;
    LogCapture capture;
    f.scene.log().SetSink(capture.AsSink());
    f.object->SetActive(false);
    Timer::Schedule(*f.owner, 0.1f, f.Mark());
    // Activating the owner again before any frame does not bring the task back: it was dropped
    // when scheduled.
    f.object->SetActive(true);
    f.scene.Advance(0.5f);
    EXPECT_TRUE(f.ranAt.empty());
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_EQ(Timer::behaviour(f.scene), f.owner);
}

TEST(Timer, DeactivatingTheOwnerBeforeTheDelayEndsCancelsTheTask) {
    Fixture f;
    Timer::Schedule(*f.owner, 0.5f, f.Mark());
    f.scene.Advance(0.25f);
    f.object->SetActive(false);
    // No frame passes between off and on, so the cancelling has to happen at the deactivation
    // itself, not when the task falls due.
    f.object->SetActive(true);
    f.scene.Advance(1);
    EXPECT_TRUE(f.ranAt.empty());
}

TEST(Timer, StopScheduleStopsEverySequenceOfAnActiveOwner) {
    Fixture f;
    Timer::Schedule(*f.owner, 0.1f, f.Mark());
    Timer::Schedule(*f.owner, 0.3f, f.Mark());
    Owner* other = f.scene.CreateObject("other")->AddComponent<Owner>();
    Timer::Schedule(*other, 0.2f, f.Mark());
    Timer::StopSchedule(*f.owner);
    // `behaviour` gives the owner just passed to StopSchedule, although `other` was the last to
    // schedule.
    EXPECT_EQ(Timer::behaviour(f.scene), f.owner);
    f.scene.Advance(1);
    EXPECT_EQ(f.ranAt, (std::vector<std::int64_t>{12}));  // only the other owner's task
}

TEST(Timer, BehaviourIsPerSceneAndForgetsADestroyedOwner) {
    Fixture a, b;
    EXPECT_EQ(Timer::behaviour(a.scene), nullptr);
    Timer::Schedule(*a.owner, 1, a.Mark());
    EXPECT_EQ(Timer::behaviour(b.scene), nullptr);
    a.object->Destroy();
    a.scene.Step(1 / 60.f);
    EXPECT_EQ(Timer::behaviour(a.scene), nullptr);
    EXPECT_TRUE(a.ranAt.empty());
}
