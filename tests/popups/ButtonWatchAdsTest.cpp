// The watch-video button follows the ad service: pressable only while a video is ready, and resting for a
// moment after each press.
#include <gtest/gtest.h>

#include "TestServices.h"
#include "popups/ButtonWatchAds.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Button.h"

namespace tritile::test {
namespace {

struct WatchButton : ::testing::Test, TestServices {
    static constexpr float kFrame = 1 / 60.f;
    Scene scene;
    GameObject* object = nullptr;
    Button* button = nullptr;
    ButtonWatchAds* watch = nullptr;
    int requests = 0;  // the layout's own click: the reward request

    WatchButton() {
        ProvideTo(scene);
        object = scene.CreateUIObject("Watch");
        button = object->AddComponent<Button>();
        button->onClick.AddListener([this] { ++requests; });
        watch = object->AddComponent<ButtonWatchAds>();
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Step(kFrame);
    }
};

TEST_F(WatchButton, StartsDisabledAndFollowsTheVideoFromTheFirstFrameItIsReady) {
    EXPECT_FALSE(button->interactable);  // before any frame
    Frames(1);
    EXPECT_FALSE(button->interactable);
    ads.SetRewardedReady(true);
    scene.Step(kFrame);
    EXPECT_TRUE(button->interactable);
    ads.SetRewardedReady(false);
    scene.Step(kFrame);
    EXPECT_FALSE(button->interactable);
}

TEST_F(WatchButton, ASecondPressSoonAfterFindsItRestingThenItFollowsTheVideoAgain) {
    ads.SetRewardedReady(true);
    scene.Step(kFrame);
    button->Click();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(watch->isUpdate);
    Frames(0.2f);
    button->Click();  // 0.2 s after the first
    EXPECT_EQ(requests, 1);
    Frames(0.25f);  // 0.45 s after the first press: still resting, though a video is ready
    EXPECT_FALSE(button->interactable);
    Frames(0.1f);
    EXPECT_TRUE(watch->isUpdate);
    EXPECT_TRUE(button->interactable);
    button->Click();
    EXPECT_EQ(requests, 2);
}

TEST_F(WatchButton, SwitchedOffDuringItsRestItFollowsTheVideoAtOnceWhenBack) {
    ads.SetRewardedReady(true);
    scene.Step(kFrame);
    button->Click();
    object->SetActive(false);
    Frames(1);
    EXPECT_FALSE(watch->isUpdate);  // the pending rest went with the object
    object->SetActive(true);
    EXPECT_TRUE(watch->isUpdate);
    scene.Step(kFrame);
    EXPECT_TRUE(button->interactable);
}

TEST_F(WatchButton, WithoutAnAdServiceItStaysDisabled) {
    Scene bare;
    GameObject* o = bare.CreateUIObject("Watch");
    Button* b = o->AddComponent<Button>();
    o->AddComponent<ButtonWatchAds>();
    for (int i = 0; i < 10; ++i) bare.Step(kFrame);
    EXPECT_FALSE(b->interactable);
}

}  // namespace
}  // namespace tritile::test
