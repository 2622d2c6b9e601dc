/*
 * Runs coroutine sequences on a component and checks the frame on which each wait ends. The
 * component notes frame numbers in a list as its steps run, and the tests compare that list after
 * stepping the scene. Sequences belong to their component: stopping them, deactivating the object
 * or destroying it ends them wherever they are suspended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Scene.h"

using namespace tritile;

namespace {

class Sequencer : public Component {
  public:
    std::vector<std::int64_t> marks;  // frame numbers at which steps ran
    Routine WaitThenMark(float seconds) {
        co_await Wait(seconds);
        marks.push_back(time().frameCount);
    }
    // The parent resumes only when the awaited child has finished, so -1 lands after both marks.
    Routine Twice() {
        co_await WaitThenMark(0.1f);
        co_await WaitThenMark(0.1f);
        marks.push_back(-1);
    }
    Routine StopsItself() {
        co_await NextFrame();
        StopAllRoutines();
        marks.push_back(time().frameCount);  // still runs to its next wait
        co_await NextFrame();
        marks.push_back(999);
    }
};

}  // namespace

// A wait of d ends at the first frame whose game time has advanced by d since the wait began.
TEST(Routine, WaitsEndOnAPredictableFrame) {
    struct Case {
        float wait;
        float frame;
        // The wait in frames, rounded up: 0.23 s at 60 frames a second is 13.8 frames and so ends
        // on the 14th. A wait of zero still takes one frame.
        std::int64_t endsAfterFrames;
    } cases[] = {{0.2f, 1 / 60.f, 12}, {0.2f, 1 / 30.f, 6},   {0.25f, 1 / 60.f, 15}, {0.f, 1 / 60.f, 1},
                 {1.2f, 1 / 60.f, 72}, {0.23f, 1 / 60.f, 14}, {0.6f, 1 / 120.f, 72}};
    for (const auto& c : cases) {
        Scene scene;
        for (int i = 0; i < 1000; ++i) scene.Step(c.frame);  // float drift would show after a while
        auto* s = scene.CreateObject("s")->AddComponent<Sequencer>();
        const auto begin = scene.time().frameCount;
        s->StartRoutine(s->WaitThenMark(c.wait));
        // The cap of 200 frames, well above the longest case of 72, keeps a wait that never ends
        // from hanging the test.
        for (int i = 0; i < 200 && s->marks.empty(); ++i) scene.Step(c.frame);
        ASSERT_EQ(s->marks.size(), 1u);
        EXPECT_EQ(s->marks[0] - begin, c.endsAfterFrames) << "wait " << c.wait << " frame " << c.frame;
    }
}

TEST(Routine, NestedRoutinesRunInsideTheirParent) {
    Scene scene;
    auto* s = scene.CreateObject("s")->AddComponent<Sequencer>();
    s->StartRoutine(s->Twice());
    scene.Advance(0.5f);
    // Each 0.1 s wait is 6 frames, and the second starts on the frame where the first ends, hence
    // 6 and 12.
    EXPECT_EQ(s->marks, (std::vector<std::int64_t>{6, 12, -1}));
    EXPECT_EQ(s->RoutineCount(), 0);
}

TEST(Routine, DeactivatingTheOwnerCancelsItsSequences) {
    Scene scene;
    GameObject* o = scene.CreateObject("s");
    auto* s = o->AddComponent<Sequencer>();
    s->StartRoutine(s->WaitThenMark(0.1f));
    o->SetActive(false);
    // Reactivating must not revive the cancelled wait.
    o->SetActive(true);
    scene.Advance(0.5f);
    EXPECT_TRUE(s->marks.empty());
    o->SetActive(false);
    EXPECT_EQ(s->StartRoutine(s->WaitThenMark(0.1f)), 0u);  // never runs without an active owner
    o->SetActive(true);
    scene.Advance(0.5f);
    EXPECT_TRUE(s->marks.empty());
}

TEST(Routine, DestroyingTheOwnerMidWaitIsSafe) {
    Scene scene;
    GameObject* o = scene.CreateObject("s");
    auto* s = o->AddComponent<Sequencer>();
    s->StartRoutine(s->Twice());
    // Nine frames in: the first child has finished at 6 and the second is suspended until 12, so
    // parent and child are both alive when the owner goes.
    scene.Advance(0.15f);
    o->Destroy();
    scene.Advance(0.5f);  // the sequence is gone with its owner
    EXPECT_EQ(scene.FindObject("s"), nullptr);
}

TEST(Routine, ASequenceMayStopItsOwnersSequences) {
    Scene scene;
    auto* s = scene.CreateObject("s")->AddComponent<Sequencer>();
    s->StartRoutine(s->StopsItself());
    s->StartRoutine(s->WaitThenMark(0.05f));
    scene.Advance(0.5f);
    // The other sequence was due at frame 3 but is cancelled at frame 1, and 999 is never reached.
    EXPECT_EQ(s->marks, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(s->RoutineCount(), 0);
}
