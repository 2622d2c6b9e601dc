/*
 * Sends pointer presses through the event system to a button and counts the clicks and the sounds
 * that reach a recording audio device. The sound plays when a frame processes the press, and the
 * click follows the release. Input is queued first and takes effect in the next Frame, which is
 * why the tests separate the two.
 */
#include <gtest/gtest.h>

#include "HeardSounds.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "ui/SoundButton.h"
#include "ui/SoundManager.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// One clickable box in the middle of an unscaled 1080 x 1920 canvas, with the click sound.
struct ClickScene {
    // Declared before the scene, so it is destroyed after it and outlives the audio components
    // that use it.
    HeardSounds device;
    Scene scene;
    int clicks = 0;
    const Vec2 middle{540, 960};

    ClickScene() {
        // The device is provided before any audio component is added.
        scene.Provide<AudioDevice>(&device);
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* sound = scene.CreateObject("Sound");
        auto* sounds = sound->AddComponent<SoundManager>();
        sounds->soundSource = sound->AddComponent<AudioSource>();
        sounds->soundClipInfors = {{"Button", "click"}};
        GameObject* canvas = scene.CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* box = canvas->CreateUIChild("Box");
        box->rect()->sizeDelta = {300, 120};
        // The image is what the pointer hits; the button has no surface of its own.
        box->AddComponent<Image>()->raycastTarget = true;
        box->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        box->AddComponent<SoundButton>();
        Frame();
    }
    // Clears the input after the step, not before it, so that presses queued by a test are still
    // there when the step runs.
    void Frame() {
        scene.Step(1 / 60.f);
        scene.input().BeginFrame();
    }
};

}  // namespace

// The sound belongs to the press: a quick tap that presses and releases within one frame clicks too.
TEST(SoundButton, EveryTapPlaysTheClickOnce) {
    for (const int framesHeld : {0, 1, 5}) {
        ClickScene s;
        s.scene.input().PointerDown(s.middle);
        for (int i = 0; i < framesHeld; ++i) s.Frame();
        // With no frame held, the press is still waiting in the input and nothing has sounded yet;
        // after one frame or more the sound has played, before any release.
        EXPECT_EQ(s.device.Count("click"), framesHeld > 0 ? 1 : 0) << "held " << framesHeld;
        s.scene.input().PointerUp(s.middle);
        s.Frame();
        // A second frame after the release shows that neither the click nor the sound comes again.
        s.Frame();
        EXPECT_EQ(s.clicks, 1) << "held " << framesHeld;
        EXPECT_EQ(s.device.Count("click"), 1) << "held " << framesHeld;
    }
}
