/*
 * Steps a scene frame by frame to check the values an animation writes, when it ends and what it
 * leaves behind. An animation drives one property of its object: its fields are set first, Play
 * starts it, and the scene's steps move it on. Those made by creators such as PositionX or Alpha
 * remove themselves when finished, while one added with AddComponent stays for another Play. The
 * fixture supplies a panel with known starting values and captures the log, so both stray writes
 * and unexpected messages can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "ui/UIAnimation.h"

using namespace tritile;
using Type = UIAnimation::Type;
using Style = UIAnimation::Style;
using LoopType = UIAnimation::LoopType;

namespace {

constexpr float kFrame = 1 / 60.f;

struct Fixture {
    Fixture() {
        scene.log().SetSink(capture.AsSink());
        panel = scene.CreateUIObject("panel");
        panel->rect()->anchoredPosition = {10, 20};
        panel->rect()->sizeDelta = {100, 50};
        panel->SetLocalScale({2, 3, 1});
        panel->SetLocalRotation(15);
    }
    // Steps until `a` stops playing or is freed; the number of frames it took.
    int RunToEnd(UIAnimation* a, float frame = kFrame) {
        // A finished animation may destroy itself during Step, so the loop asks the Ref before it
        // reads `isPlaying`. The limit of 1000 frames ends the loop for a run that never finishes.
        Ref<UIAnimation> alive(a);
        int frames = 0;
        while (alive && alive->isPlaying && frames < 1000) {
            scene.Step(frame);
            ++frames;
        }
        return frames;
    }
    Scene scene;
    LogCapture capture;
    GameObject* panel = nullptr;
};

// Everything a Type may write, to see which one changed.
struct Snapshot {
    Vec2 position, size;
    Vec3 scale;
    float rotation;
    Color color;
    float alpha;
    // The comparison is exact, so even a tiny rounding change in a property that should be
    // untouched counts as a difference.
    bool operator==(const Snapshot&) const = default;
};
Snapshot Take(GameObject& o) {
    auto* g = o.GetComponent<Graphic>();
    auto* cg = o.GetComponent<CanvasGroup>();
    // An object without a group reports alpha -1, which no fade between 0 and 1 produces, so a
    // group that appears or disappears shows up as a change.
    return {o.rect()->anchoredPosition, o.rect()->sizeDelta,           o.localScale(),
            o.localRotation(),          g ? g->color : Color::Clear(), cg ? cg->alpha : -1.f};
}

}  // namespace

TEST(UIAnimation, ValueForAnElapsedTimeFollowsTheStyle) {
    Scene scene;
    auto* a = scene.CreateUIObject("o")->AddComponent<UIAnimation>();
    a->fromValue = 10;
    a->toValue = 20;
    a->duration = 2;
    // The style bends the fraction elapsed / duration, which stops at 1, so Linear at 3 of 2
    // seconds still gives 20. EaseIn cubes it: at 1 second, 0.5 becomes 0.125 and the value 11.25.
    // EaseOut mirrors that: at 0.5 seconds, 1 - 0.75^3 = 0.578125 gives 15.78125.
    struct Case {
        Style style;
        float elapsed;
        float value;
    } cases[] = {
        {Style::Linear, 0, 10},
        {Style::Linear, 0.5f, 12.5f},
        {Style::Linear, 2, 20},
        {Style::Linear, 3, 20},
        {Style::EaseIn, 1, 11.25f},
        {Style::EaseIn, 2, 20},
        {Style::EaseOut, 1, 18.75f},
        {Style::EaseOut, 0.5f, 15.78125f},
        // The custom curve overshoots to 1.5 at t = 0.5 and the value follows it beyond the range.
        {Style::Custom, 1, 25},
        {Style::Custom, 2, 20},
    };
    a->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    for (const auto& c : cases) {
        a->style = c.style;
        EXPECT_FLOAT_EQ(a->ValueAt(c.elapsed), c.value)
            << "style " << static_cast<int>(c.style) << " at " << c.elapsed;
    }
    // With no duration there is no fraction to compute; the run counts as complete and gives
    // `toValue` even at time 0.
    a->duration = 0;
    a->style = Style::EaseIn;
    EXPECT_FLOAT_EQ(a->ValueAt(0), 20);
}

TEST(UIAnimation, ColorIsInterpolatedAndClamped) {
    Scene scene;
    auto* a = scene.CreateUIObject("o")->AddComponent<UIAnimation>();
    a->fromColor = {0, 0, 0, 0};
    a->toColor = {1, 0.5f, 0, 1};
    a->duration = 1;
    a->style = Style::Custom;
    a->animationCurve = AnimationCurve::Linear(0, 0, 1, 2);  // eased fraction 2 at the end: clamped to 1
    // The curve doubles the time, so 0.25 becomes a fraction of 0.5 and each channel is halfway:
    // green gives 0.25. Unlike ValueAt, a color does not follow the curve past its end.
    EXPECT_EQ(a->ColorAt(0.25f), (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(a->ColorAt(1), a->toColor);
}

TEST(UIAnimation, EachTypeWritesOnlyItsOwnProperty) {
    // Each `expect` edits the snapshot taken before the run. Matching it afterwards shows two
    // things at once: the property reached its target, and no other property moved.
    struct Case {
        Type type;
        void (*expect)(Snapshot&);
    } cases[] = {
        {Type::PositionX, [](Snapshot& s) { s.position.x = 7; }},
        {Type::PositionY, [](Snapshot& s) { s.position.y = 7; }},
        {Type::ScaleX, [](Snapshot& s) { s.scale.x = 7; }},
        {Type::ScaleY, [](Snapshot& s) { s.scale.y = 7; }},
        {Type::RotationZ, [](Snapshot& s) { s.rotation = 7; }},
        {Type::Width, [](Snapshot& s) { s.size.x = 7; }},
        {Type::Height, [](Snapshot& s) { s.size.y = 7; }},
        {Type::Alpha, [](Snapshot& s) { s.alpha = 0.7f; }},
        {Type::Color,
         [](Snapshot& s) {
             s.color = Color{0.7f, 0.7f, 0.7f, 0.7f};
         }},
    };
    for (const auto& c : cases) {
        Fixture f;
        auto* graphic = f.panel->AddComponent<Graphic>();
        // The group must exist before the snapshot. Otherwise the Alpha run would add its own and
        // remove it at the end, and the final alpha would read -1 instead of 0.7.
        f.panel->AddComponent<CanvasGroup>();
        Snapshot expected = Take(*f.panel);
        c.expect(expected);
        UIAnimation* a = nullptr;
        if (c.type == Type::Color) {
            a = UIAnimation::Color(*graphic, Color::Clear(), Color{0.7f, 0.7f, 0.7f, 0.7f}, 0.5f);
        } else {
            // GetUIAnimation fixes only the object and the type, so range and duration are filled
            // in here. Color has to go through its creator, which also takes the graphic and two
            // colors.
            a = UIAnimation::GetUIAnimation(*f.panel, c.type);
            a->fromValue = 0;
            a->toValue = c.type == Type::Alpha ? 0.7f : 7;
            a->duration = 0.5f;
        }
        a->Play();
        f.RunToEnd(a);
        EXPECT_EQ(Take(*f.panel), expected) << UIAnimation::TypeName(c.type);
        EXPECT_TRUE(f.capture.lines.empty());
    }
}

TEST(UIAnimation, ARunEndsOnTheFrameAWaitWould) {
    // The count is duration times frame rate: 0.5 at 60 gives 30, and 0.2 at 30 gives 6. Summed
    // frame times seldom hit the duration exactly in floating point, so an end test without
    // tolerance could come out a frame off.
    struct Case {
        float duration;
        float frame;
        int frames;
    } cases[] = {{0.5f, kFrame, 30}, {0.2f, 1 / 30.f, 6}, {0.25f, kFrame, 15}, {1.2f, kFrame, 72}};
    for (const auto& c : cases) {
        Fixture f;
        for (int i = 0; i < 1000; ++i) f.scene.Step(c.frame);  // drift would show after a while
        auto* a = UIAnimation::PositionX(*f.panel, 0, 100, c.duration);
        a->Play();
        EXPECT_EQ(f.RunToEnd(a, c.frame), c.frames) << c.duration << " at " << c.frame;
        EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.x, 100);
    }
}

// Started from a component that updates before the animation in the same frame: that frame must not count.
TEST(UIAnimation, ARunStartedFromAnEarlierUpdateStillTakesItsFullLength) {
    class Starter : public Component {
      public:
        UIAnimation* animation = nullptr;

      protected:
        void Update() override {
            // The frame check limits this to a single start, on frame 3; without it the component
            // would start the animation again after its end.
            if (animation && !animation->isPlaying && time().frameCount == 3) animation->Play();
        }
    };
    Fixture f;
    auto* starter = f.panel->AddComponent<Starter>();
    auto* a = f.panel->AddComponent<UIAnimation>();
    a->fromValue = 0;
    a->toValue = 30;
    a->duration = 0.5f;
    starter->animation = a;
    while (!a->isPlaying) f.scene.Step(kFrame);
    // The starting frame has written nothing yet: x is still the panel's own 10, not the range's
    // 0. The full 30 frames follow.
    EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.x, 10);
    EXPECT_EQ(f.RunToEnd(a), 30);
}

TEST(UIAnimation, FromTheCurrentValueWhenNoStartIsGiven) {
    Fixture f;
    // This overload takes only a target and a duration. The start is read when Play is called,
    // here the panel's width of 100, so halfway to 200 is 150.
    auto* a = UIAnimation::Width(*f.panel, 200, 1);
    EXPECT_TRUE(a->useCurrentFrom);
    EXPECT_FALSE(a->IsPlaying());
    a->Play();
    EXPECT_FLOAT_EQ(a->fromValue, 100);
    f.scene.Advance(0.5f);
    EXPECT_NEAR(f.panel->rect()->sizeDelta.x, 150, 0.01f);
    a->Stop();
    f.scene.Advance(0.5f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_NEAR(f.panel->rect()->sizeDelta.x, 150, 0.01f);  // stays where it stopped
}

TEST(UIAnimation, ZeroDurationReachesTheEndAtOnce) {
    Fixture f;
    std::vector<GameObject*> finished;
    auto* a = UIAnimation::PositionY(*f.panel, 0, 50, 0);
    a->OnAnimationFinished.push_back([&](GameObject* o) { finished.push_back(o); });
    // With this set, Play itself writes a value before any frame. For a zero duration that value
    // is already the end.
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.y, 50);  // the first applied value is the last
    // Only the value is immediate: the callback and the removal wait for the next step, so
    // callbacks never run inside this Play call.
    EXPECT_TRUE(a->IsPlaying());
    f.scene.Step(kFrame);
    EXPECT_EQ(finished, std::vector<GameObject*>{f.panel});
    EXPECT_TRUE(f.panel->GetComponents<UIAnimation>().empty());  // the finished one removed itself

    auto* b = UIAnimation::PositionY(*f.panel, 0, 80, 0);
    EXPECT_TRUE(b->OnAnimationFinished.empty());
    b->Play();
    f.scene.Step(kFrame);
    EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.y, 80);
    EXPECT_TRUE(f.panel->GetComponents<UIAnimation>().empty());
}

TEST(UIAnimation, StartOnFirstFrameHoldsTheStartDuringTheDelay) {
    Fixture f;
    auto* a = UIAnimation::ScaleX(*f.panel, 0, 1, 0.2f);
    a->startOnFirstFrame = true;
    a->startDelay = 0.5f;
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    // The check comes before the step, so it covers the state after Play and after each of the
    // first 29 frames of the delay (0.5 seconds is 30 frames).
    for (int frame = 1; frame <= 30; ++frame) {
        EXPECT_FLOAT_EQ(f.panel->localScale().x, 0) << "frame " << frame;
        f.scene.Step(kFrame);
    }
    EXPECT_TRUE(a->IsPlaying());  // the delay of 30 frames has ended
    EXPECT_FLOAT_EQ(f.panel->localScale().x, 0);
    // The delay is not taken out of the run, which still lasts its own 0.2 seconds, or 12 frames.
    EXPECT_EQ(f.RunToEnd(a), 12);
    EXPECT_FLOAT_EQ(f.panel->localScale().x, 1);
}

TEST(UIAnimation, WithoutStartOnFirstFrameTheValueWaitsForTheRun) {
    Fixture f;
    auto* a = UIAnimation::RotationZ(*f.panel, 90, 180, 0.2f);
    a->startDelay = 0.1f;
    a->Play();
    f.scene.Advance(0.1f);
    // The six frames so far used up the delay alone, so the panel keeps its own angle of 15 rather
    // than the range's 90. One frame into the run it is at about 97.5.
    EXPECT_FLOAT_EQ(f.panel->localRotation(), 15);
    f.scene.Step(kFrame);
    EXPECT_GT(f.panel->localRotation(), 90);
}

TEST(UIAnimation, StopCallsOffADelayedStart) {
    Fixture f;
    auto* a = UIAnimation::PositionX(*f.panel, 0, 100, 0.2f);
    a->startDelay = 0.1f;
    a->Play();
    // IsPlaying is already false during the delay, so Stop must also cancel the waiting start and
    // not just a running animation. Otherwise x would reach 100 after 0.3 seconds.
    a->Stop();
    f.scene.Advance(0.5f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.x, 10);
}

TEST(UIAnimation, ReverseAlternatesForeverWithoutFinishing) {
    Fixture f;
    int finished = 0;
    auto* a = UIAnimation::PositionX(*f.panel, 0, 100, 0.5f);
    a->loopType = LoopType::Reverse;
    a->OnAnimationFinished.push_back([&](GameObject*) { ++finished; });
    a->Play();
    std::vector<float> ends;
    for (int leg = 0; leg < 6; ++leg) {
        for (int i = 0; i < 30; ++i) f.scene.Step(kFrame);
        ends.push_back(f.panel->rect()->anchoredPosition.x);
        EXPECT_TRUE(a->IsPlaying());
    }
    // The floats are compared exactly, so each leg has to write its true end value on its 30th
    // frame, not a value close to it.
    EXPECT_EQ(ends, (std::vector<float>{100, 0, 100, 0, 100, 0}));
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(a->IsDestroyed());
    f.scene.Step(kFrame);
    EXPECT_NEAR(f.panel->rect()->anchoredPosition.x, 100 / 30.f, 0.01f);  // heading up again
}

TEST(UIAnimation, RepeatStartsOverFromItsStart) {
    Fixture f;
    auto* a = UIAnimation::Height(*f.panel, 0, 60, 0.5f);
    a->loopType = LoopType::Repeat;
    a->Play();
    for (int i = 0; i < 30; ++i) f.scene.Step(kFrame);
    EXPECT_FLOAT_EQ(f.panel->rect()->sizeDelta.y, 60);
    // The end value 60 stays for one frame; the next step is already the first of a new run, 60 /
    // 30 = 2.
    f.scene.Step(kFrame);
    EXPECT_NEAR(f.panel->rect()->sizeDelta.y, 2, 0.01f);
    EXPECT_TRUE(a->IsPlaying());
}

TEST(UIAnimation, CreatorsReuseTheLiveAnimationOfTheirType) {
    Fixture f;
    std::vector<std::string> calls;
    auto* first = UIAnimation::Alpha(*f.panel, 1, 0, 1);
    first->style = Style::EaseIn;
    first->startDelay = 0;
    first->OnAnimationFinished.push_back([&](GameObject*) { calls.push_back("first"); });
    first->Play();
    f.scene.Advance(0.5f);

    // The first run is only halfway, so the creator hands back the same component. It replaces the
    // range and duration but keeps style and callbacks, which is why the style is set to Linear by
    // hand below.
    auto* second = UIAnimation::Alpha(*f.panel, 0.2f, 0.8f, 0.5f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->style, Style::EaseIn);  // the settings the creator does not touch stay
    second->OnAnimationFinished.push_back([&](GameObject*) { calls.push_back("second"); });
    second->style = Style::Linear;
    second->Play();
    f.scene.Advance(0.25f);
    // Half of the new 0.5 seconds has passed, so alpha is midway between 0.2 and 0.8.
    EXPECT_NEAR(f.panel->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.01f);  // the new range
    f.RunToEnd(second);
    // Callbacks pile up across reuse and run in the order they were added, so code that reuses a
    // live animation also inherits its earlier listeners.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // A finished one is gone, so the next creator call makes a fresh one; another type gets its own too.
    auto* fresh = UIAnimation::Alpha(*f.panel, 1, 1);
    EXPECT_TRUE(fresh->OnAnimationFinished.empty());
    EXPECT_EQ(fresh->style, Style::Linear);
    auto* scale = UIAnimation::ScaleX(*f.panel, 1, 1);
    EXPECT_NE(static_cast<void*>(scale), static_cast<void*>(fresh));
    EXPECT_EQ(f.panel->GetComponents<UIAnimation>().size(), 2u);
}

TEST(UIAnimation, AlphaAddsAGroupThatLetsTapsThroughAndRemovesIt) {
    Fixture f;
    auto* a = UIAnimation::Alpha(*f.panel, 0, 1, 0.1f);
    bool destroyedBeforeCallback = false;
    // The flag is set before the callbacks run, so a callback can already tell that this animation
    // is finished, and a creator called from one should not count on getting it back.
    a->OnAnimationFinished.push_back([&](GameObject*) { destroyedBeforeCallback = a->isDestroyed; });
    a->Play();
    auto* group = f.panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(a->canvasGroupAdded);
    EXPECT_FALSE(group->blocksRaycasts);
    f.RunToEnd(a);
    EXPECT_TRUE(destroyedBeforeCallback);
    // The group leaves together with the animation, but only because `canvasGroupAdded` marks it
    // as the animation's own.
    EXPECT_EQ(f.panel->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_TRUE(f.panel->GetComponents<UIAnimation>().empty());

    // A group the object already had stays.
    auto* own = f.panel->AddComponent<CanvasGroup>();
    auto* b = UIAnimation::Alpha(*f.panel, 0, 1, 0.1f);
    b->Play();
    EXPECT_FALSE(b->canvasGroupAdded);
    f.RunToEnd(b);
    EXPECT_EQ(f.panel->GetComponent<CanvasGroup>(), own);
    EXPECT_TRUE(own->blocksRaycasts);
}

TEST(UIAnimation, MissingTargetsAreReportedAndNothingRuns) {
    struct Case {
        Type type;
        // Decides whether the box gets a RectTransform. The Color case needs one, so that the
        // missing Graphic is the only thing wrong.
        bool interfaceNode;
        const char* line;
    } cases[] = {
        {Type::PositionX, false, "[UIAnimation] Cannot play PositionX on box: it has no RectTransform."},
        {Type::Height, false, "[UIAnimation] Cannot play Height on box: it has no RectTransform."},
        {Type::Color, true, "[UIAnimation] Cannot play Color on box: it has no Graphic."},
    };
    for (const auto& c : cases) {
        Scene scene;
        LogCapture capture;
        scene.log().SetSink(capture.AsSink());
        GameObject* box = c.interfaceNode ? scene.CreateUIObject("box") : scene.CreateObject("box");
        auto* a = UIAnimation::GetUIAnimation(*box, c.type);
        a->Play();
        EXPECT_FALSE(a->IsPlaying());
        ASSERT_EQ(capture.lines.size(), 1u) << c.line;
        EXPECT_EQ(capture.lines[0].level, LogLevel::Error);
        EXPECT_EQ(capture.lines[0].text, c.line);
    }
}

TEST(UIAnimation, AGroupThatVanishesMidRunIsReportedOnce) {
    Fixture f;
    auto* a = UIAnimation::Alpha(*f.panel, 0, 1, 1);
    a->Play();
    f.scene.Step(kFrame);
    f.panel->GetComponent<CanvasGroup>()->Destroy();
    // Thirty frames pass after the group is destroyed, yet one line is logged: the run stops at
    // the first failure instead of reporting on every frame.
    f.scene.Advance(0.5f);
    EXPECT_FALSE(a->IsPlaying());
    ASSERT_EQ(f.capture.lines.size(), 1u);
    EXPECT_EQ(f.capture.lines[0].level, LogLevel::Error);
    EXPECT_EQ(f.capture.lines[0].text, "[UIAnimation] Alpha on panel: its CanvasGroup has gone.");
}

TEST(UIAnimation, DestroyAllRemovesEveryAnimationWithoutCallbacks) {
    Fixture f;
    int finished = 0;
    for (auto* a :
         {UIAnimation::PositionX(*f.panel, 0, 1, 0.1f), UIAnimation::ScaleY(*f.panel, 0, 1, 0.1f)}) {
        a->OnAnimationFinished.push_back([&](GameObject*) { ++finished; });
        a->Play();
    }
    UIAnimation::DestroyAllAnimations(*f.panel);
    // This goes well past the 0.1 seconds both runs needed, so a surviving animation would have
    // called back by now.
    f.scene.Advance(0.5f);
    EXPECT_TRUE(f.panel->GetComponents<UIAnimation>().empty());
    EXPECT_EQ(finished, 0);
}

TEST(UIAnimation, PlayOnStartRunsALayoutPlacedAnimation) {
    Fixture f;
    auto* a = f.panel->AddComponent<UIAnimation>();
    // AddComponent sets no type or range, so these fields must be filled before the first Step,
    // the frame in which `playOnStart` takes effect.
    a->type = Type::PositionY;
    a->fromValue = 0;
    a->toValue = 40;
    a->duration = 0.1f;
    a->playOnStart = true;
    f.scene.Step(kFrame);
    EXPECT_TRUE(a->IsPlaying());
    f.RunToEnd(a);
    EXPECT_FLOAT_EQ(f.panel->rect()->anchoredPosition.y, 40);
    EXPECT_FALSE(a->IsDestroyed());  // not made by a creator: it stays for the next Play
}
