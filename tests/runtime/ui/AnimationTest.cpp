/*
 * Plays animation clips on a small UI tree, stepping the scene by hand at 60 frames a second, and
 * checks poses, events and log lines. A clip is added under its name and started with Play; each
 * scene step then moves the player on, writes the tracks' values to the objects they name and
 * fires the events it reaches. onFinished reports a clip that ran to its end, not one that loops
 * or was replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/CanvasGroup.h"

using namespace tritile;

namespace {

// A popup with an icon inside, and a player on the popup.
struct Popup {
    Popup() {
        scene.log().SetSink(log.AsSink());
        popup = scene.CreateUIObject("Popup");
        icon = popup->CreateUIChild("Body")->CreateUIChild("Icon");
        player = popup->AddComponent<AnimationPlayer>();
    }
    // Frames of 1/60 s until `frames` have passed since the start.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(1 / 60.f);
    }

    // Declared before the scene because the scene's log writes into it, so it must be destroyed
    // later.
    LogCapture log;
    Scene scene;
    GameObject* popup;
    GameObject* icon;
    AnimationPlayer* player;
};

// An empty path means the player's own object; others are paths of child names below it. Opacity
// ends at 0.5 s and holds its last value while the other tracks run on to 1 s.
AnimationClip Open() {
    AnimationClip clip;
    clip.name = "open";
    clip.tracks = {
        {"", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 0.5f, 1, 1)},
        {"", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 0.5f, 1, 1)},
        {"", AnimatedProperty::Opacity, AnimationCurve::Linear(0, 0, 0.5f, 1)},
        {"Body/Icon", AnimatedProperty::PositionY, AnimationCurve::Linear(0, -100, 1, 0)},
        {"Body/Icon", AnimatedProperty::Rotation, AnimationCurve({{0, 0}, {0.5f, 90}, {1, 90}})},
    };
    return clip;
}

}  // namespace

TEST(AnimationPlayer, PoseFollowsTheKeysAtTheGivenTimes) {
    struct Case {
        int frame;
        float scale, opacity, iconY;
    };
    Popup p;
    p.player->AddClip(Open());
    p.player->Play("open");
    int at = 0;
    // Frame 15 is 0.25 s: scale 0.5 + 0.25 * 0.5 = 0.625, opacity halfway to its end at 0.5, and y
    // a quarter of the way from -100 to 0. Frame 0 needs no step, so Play must apply the first
    // pose itself.
    for (const Case& c : {Case{0, 0.5f, 0, -100}, Case{15, 0.625f, 0.5f, -75}, Case{30, 0.75f, 1, -50},
                          Case{60, 1, 1, 0}, Case{90, 1, 1, 0}}) {
        // Frames counts on from the steps already taken, so only the difference is passed.
        p.Frames(c.frame - at);
        at = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(p.popup->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(p.popup->localScale().y, c.scale, 1e-4f);
        EXPECT_NEAR(p.popup->GetComponent<CanvasGroup>()->alpha, c.opacity, 1e-4f);
        EXPECT_NEAR(p.icon->rect()->anchoredPosition.y, c.iconY, 1e-3f);
    }
    EXPECT_NEAR(p.icon->localRotation(), 90, 1e-3f);
    EXPECT_FALSE(p.player->IsPlaying());
}

TEST(AnimationPlayer, EventsFireOnceOnTheFrameThatReachesThem) {
    Popup p;
    AnimationClip clip;
    clip.name = "pulse";
    std::vector<std::pair<float, std::int64_t>> fired;  // event time, frame
    // The time is captured by value because the loop variable is gone when the event fires.
    for (float t : {0.f, 0.25f, 0.5f, 1.f})
        clip.events.push_back({t, [&fired, &p, t] { fired.push_back({t, p.scene.time().frameCount}); }});
    std::vector<std::string> finished;
    p.player->onFinished.AddListener([&](const std::string& name) { finished.push_back(name); });
    p.player->AddClip(clip);
    p.player->Play("pulse");
    // Ten frames beyond the end, so an event fired twice would show up as an extra entry.
    p.Frames(70);
    EXPECT_EQ(fired,
              (std::vector<std::pair<float, std::int64_t>>{{0.f, 0}, {0.25f, 15}, {0.5f, 30}, {1.f, 60}}));
    EXPECT_EQ(finished, (std::vector<std::string>{"pulse"}));
}

TEST(AnimationPlayer, LoopingClipWrapsAndFiresItsEventsEveryPass) {
    Popup p;
    AnimationClip clip;
    clip.name = "spin";
    clip.loop = true;
    clip.tracks = {{"", AnimatedProperty::Rotation, AnimationCurve::Linear(0, 0, 1, 360)}};
    int starts = 0, middles = 0;
    clip.events = {{0, [&] { ++starts; }}, {0.5f, [&] { ++middles; }}};
    bool finished = false;
    p.player->onFinished.AddListener([&](const std::string&) { finished = true; });
    p.player->AddClip(clip);
    p.player->Play("spin");
    p.Frames(150);  // 2.5 passes
    // The starts fall at 0, 1 and 2 s and the middles at 0.5, 1.5 and 2.5 s, the last on the final
    // frame. Half a pass of 360 degrees leaves the rotation at 180.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(middles, 3);
    EXPECT_NEAR(p.popup->localRotation(), 180, 0.01f);
    EXPECT_TRUE(p.player->IsPlaying("spin"));
    EXPECT_FALSE(finished);
}

TEST(AnimationPlayer, AnEventMayStartAnotherClip) {
    Popup p;
    AnimationClip first;
    first.name = "first";
    int late = 0;
    // Two events share 0.5 s: once the first has started another clip, neither its twin nor the
    // later one may fire.
    first.events = {
        {0.5f, [&] { p.player->Play("second"); }}, {0.5f, [&] { ++late; }}, {0.8f, [&] { ++late; }}};
    first.tracks = {{"", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 100)}};
    AnimationClip second;
    second.name = "second";
    second.tracks = {{"", AnimatedProperty::PositionX, AnimationCurve::Linear(0, -10, 1, -20)}};
    std::vector<std::string> finished;
    p.player->onFinished.AddListener([&](const std::string& name) { finished.push_back(name); });
    p.player->AddClip(first);
    p.player->AddClip(second);
    p.player->Play("first");
    p.Frames(30);
    EXPECT_TRUE(p.player->IsPlaying("second"));
    // The new clip's first pose holds at once; the old clip would have put x at 50 at this moment.
    EXPECT_NEAR(p.popup->rect()->anchoredPosition.x, -10, 1e-4f);
    p.Frames(90);
    EXPECT_EQ(late, 0);
    // The clip that was cut short does not report that it finished.
    EXPECT_EQ(finished, (std::vector<std::string>{"second"}));
}

TEST(AnimationPlayer, UnknownClipLogsOneLineAndChangesNothing) {
    Popup p;
    p.player->AddClip(Open());
    p.player->Play("open");
    p.player->Play("close");
    EXPECT_EQ(p.log.Count("close"), 1);
    EXPECT_EQ(p.log.lines.size(), 1u);
    EXPECT_TRUE(p.player->IsPlaying("open"));
}

TEST(AnimationPlayer, MissingTrackTargetIsReportedAndTheRestPlays) {
    Popup p;
    AnimationClip clip = Open();
    clip.tracks.push_back({"Body/Gone", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 0, 1, 1)});
    p.player->AddClip(clip);
    p.player->Play("open");
    p.Frames(60);
    // Reported once for the whole play, not once a frame.
    EXPECT_EQ(p.log.Count("Body/Gone"), 1);
    EXPECT_NEAR(p.icon->rect()->anchoredPosition.y, 0, 1e-3f);
}

TEST(AnimationPlayer, DeactivationStopsTheClipWhereItIs) {
    Popup p;
    p.player->AddClip(Open());
    p.player->Play("open");
    p.Frames(30);
    p.popup->SetActive(false);
    p.popup->SetActive(true);
    // Had the clip resumed after the reactivation, these 30 frames would have brought the scale to
    // 1; it stays at the 0.75 of the first half second.
    p.Frames(30);
    EXPECT_FALSE(p.player->IsPlaying());
    EXPECT_NEAR(p.popup->localScale().x, 0.75f, 1e-4f);
}
