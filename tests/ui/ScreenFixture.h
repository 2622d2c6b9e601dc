/*
 * Builds a scene with a screen manager and recording screens for the tests that include it. The
 * constructor wires the log, the screens and the event listeners but runs no frame, so a test can
 * still change the layout before it calls Start. After that, tests switch screens through the
 * manager, let time pass with Settle, and compare the recorded switches and showings with what
 * they expect.
 */
#pragma once
// A manager with a few full-size screens that fade in and swipe out, started by one frame, and a record of
// its events.
#include <initializer_list>
#include <string>
#include <vector>

#include "RecordingScreen.h"
#include "runtime/core/Scene.h"
#include "ui/ScreenManager.h"

namespace tritile::test {

constexpr float kFrame = 1 / 60.f;
constexpr float kScreenWidth = 1080;

// Linear by default, so that a test can work out the value at any moment of a run: half the time
// gives half the way.
inline TransitionInfo Transition(TransitionInfo::Type type, float seconds,
                                 UIAnimation::Style style = UIAnimation::Style::Linear) {
    TransitionInfo info;
    info.animate = true;
    info.animationType = type;
    info.animationDuration = seconds;
    info.animationStyle = style;
    return info;
}

// The width equals kScreenWidth, so a swipe by one screen width takes the screen just past the
// edge. The scene owns the object; the returned pointer is for access.
inline RecordingScreen* MakeScreen(Scene& scene, const std::string& id) {
    GameObject* object = scene.CreateUIObject(id);
    object->rect()->sizeDelta = {kScreenWidth, 1920};
    auto* screen = object->AddComponent<RecordingScreen>();
    screen->id = id;
    screen->showTransition = Transition(TransitionInfo::Type::Fade, 0.3f);
    screen->hideTransition = Transition(TransitionInfo::Type::Swipe, 0.3f);
    return screen;
}

struct ScreenFixture {
    explicit ScreenFixture(std::initializer_list<const char*> ids = {"menu", "levels", "game"},
                           const std::string& home = "menu") {
        scene.log().SetSink(capture.AsSink());
        manager = scene.CreateObject("ScreenManager")->AddComponent<ScreenManager>();
        manager->homeScreenId = home;
        for (const char* id : ids) manager->screens.push_back(MakeScreen(scene, id));
        // Listeners are added before the first frame, so the showing of the home screen at
        // start-up is recorded too.
        manager->OnSwitchingScreens.AddListener(
            [this](const std::string& from, const std::string& to) { switches.push_back(from + ">" + to); });
        manager->OnShowingScreen.AddListener([this](const std::string& id) { showings.push_back(id); });
    }
    void Start() { scene.Step(kFrame); }
    // The id must be one the fixture was built with, since the lookup gives null for others. The
    // cast holds because MakeScreen made every screen in the list.
    RecordingScreen& Get(const std::string& id) const {
        return *static_cast<RecordingScreen*>(manager->GetScreenById(id));
    }
    // On display and taking input, or transparent and passive.
    bool Visible(const std::string& id) const {
        const CanvasGroup& g = *Get(id).CG();
        return g.alpha == 1 && g.interactable && g.blocksRaycasts;
    }
    bool Hidden(const std::string& id) const {
        const CanvasGroup& g = *Get(id).CG();
        return g.alpha == 0 && !g.interactable && !g.blocksRaycasts;
    }
    // Half a second outlasts the 0.3 second transitions of MakeScreen, so a switch made just
    // before has ended.
    void Settle() { scene.Advance(0.5f); }
    // The key counts for exactly one frame: the first BeginFrame drops older input, and the last
    // one drops the key so that a later Step does not see it again.
    void PressBack() {
        scene.input().BeginFrame();
        scene.input().BackKey();
        scene.Step(kFrame);
        scene.input().BeginFrame();
    }

    Scene scene;
    LogCapture capture;
    ScreenManager* manager = nullptr;
    std::vector<std::string> switches, showings;
};

}  // namespace tritile::test
