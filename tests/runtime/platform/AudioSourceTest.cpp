/*
 * Plays clips through a component and checks what reaches a recording audio device. The fixture
 * offers the device to the scene before the source is created, and the source finds it there. The
 * device keeps a voice for each sound started, numbered from 1, so tests can see both which sounds
 * began and whether they still play. Changes to volume and mute reach a playing voice when the
 * scene steps.
 */
#include <gtest/gtest.h>

#include "HeardSounds.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AudioSource.h"

using namespace tritile;
using namespace tritile::test;

namespace {

class AudioSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        scene.Provide<AudioDevice>(&device);
        source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
        source->clip = "tap";
    }
    HeardSounds device;  // outlives the scene: sources stop their sounds as the scene goes
    Scene scene;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysItsClipAndRestartsItOnPlay) {
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    ASSERT_EQ(device.heard.size(), 1u);
    EXPECT_EQ(device.Voice(1).clip, "tap");
    EXPECT_EQ(device.Voice(1).volume, 0.5f);
    EXPECT_TRUE(device.Voice(1).loop);
    EXPECT_TRUE(source->isPlaying());

    source->Play();
    EXPECT_FALSE(device.Voice(1).playing);  // one sound per source
    EXPECT_TRUE(device.Voice(2).playing);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, FollowsVolumeAndMuteFromTheNextFrame) {
    source->mute = true;
    source->Play();
    // The sound starts at zero volume instead of being refused, so it can become audible later
    // without a restart.
    EXPECT_EQ(device.Voice(1).volume, 0.f);
    EXPECT_TRUE(source->isPlaying());  // muted, not stopped
    source->mute = false;
    source->volume = 0.8f;
    // Setting the fields alone changes nothing on the device; the step passes the new volume on.
    scene.Step(1 / 60.f);
    EXPECT_EQ(device.Voice(1).volume, 0.8f);
    source->volume = 0.2f;
    scene.Step(1 / 60.f);
    EXPECT_EQ(device.Voice(1).volume, 0.2f);
}

TEST_F(AudioSourceTest, StopsWhenItsObjectIsDeactivatedAndStaysQuietWhileInactive) {
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(device.Voice(1).playing);
    source->Play();
    source->PlayOneShot("pop");
    // Still only the first sound: neither call got as far as the device.
    EXPECT_EQ(device.heard.size(), 1u);
    source->gameObject()->SetActive(true);
    // The object is active again, so now the disabled component alone must keep it quiet.
    source->SetEnabled(false);
    source->Play();
    EXPECT_EQ(device.heard.size(), 1u);
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipAndOutliveStop) {
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot("coin", 0.5f);
    ASSERT_EQ(device.heard.size(), 2u);
    EXPECT_EQ(device.Voice(2).clip, "coin");
    // The source's volume times the shot's own: 0.5 * 0.5.
    EXPECT_EQ(device.Voice(2).volume, 0.25f);
    EXPECT_FALSE(device.Voice(2).loop);
    source->Stop();
    EXPECT_TRUE(device.Voice(2).playing);
    // Stop ends only the clip's voice; the one-shot is not tied to it.
    EXPECT_FALSE(device.Voice(1).playing);
}

// No device is provided here, and each call must simply do nothing, including Stop with no sound
// to end.
TEST(AudioSource, IsQuietWithoutAnAudioDevice) {
    Scene scene;
    auto* source = scene.CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = "tap";
    source->Play();
    source->PlayOneShot("pop");
    scene.Step(1 / 60.f);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
}
