#pragma once
// The desktop's stand-in for an ad network, so every ad moment of the game can be seen and played through: a
// banner strip along the bottom, an interstitial card with a close button, and a rewarded "video" card that
// counts down in game time. Closing the video early reports false; reaching the end reports true and closes
// it. The next video is ready a few seconds after each one.
//
// It is honest to a player whatever the game asks: the first interstitials of a run (the game asks for one
// at every result) are never shown, and after that at most one is shown per interstitialGap seconds of game
// time.
//
// A component: it builds its own overlay canvas under its object, drawn above every other canvas, so the
// cards also catch the pointer before the game does. A card on show takes the back key before the game's
// screens see it and closes itself (a video closed so ends unwatched); what lies under it stays. Nothing
// shows before StartAds. Deactivated or destroyed while a video shows, it drops that video's completion.
#include <optional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/GameTime.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"

namespace tritile {

class Button;
class Canvas;
class Text;

class SimulatedAdProvider : public Component, public AdProvider, public FrameSystem {
  public:
    static constexpr int kSortingOrder = 30000;  // above every canvas the game makes

    float videoSeconds = 5;
    float readyDelay = 3;           // after each video, before the next one is ready
    int interstitialsHeldBack = 2;  // requests at the start of a run that show nothing
    float interstitialGap = 180;    // seconds of game time from one interstitial shown to the next

    void StartAds() override { started_ = true; }
    void ShowBannerAd(BannerPosition position, BannerType type) override;
    void HideBanner() override;
    void MoveBanner(BannerPosition position) override;
    static constexpr float kBannerHeight = 150, kSideBannerWidth = 700;  // canvas units
    void ShowInterstitialAd() override;
    void ShowRewardedAd(RewardedCompletion completion) override;
    bool IsRewardedAdReady() const override { return started_ && ready_ && !pending_; }

    // What is on show, for tests and screenshots.
    bool bannerVisible() const;
    bool interstitialVisible() const;
    bool rewardedVisible() const;
    Button* interstitialCloseButton() const { return interstitialClose_; }
    Button* rewardedCloseButton() const { return rewardedClose_; }
    std::string countdownText() const;
    Canvas* overlay() const { return canvas_; }

    void EarlyUpdate() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameObject* BuildCard(GameObject* parent, const std::string& name, const std::string& title,
                          Button*& close);
    Routine PlayVideo();
    Routine BecomeReady();
    void EndVideo(bool watched);
    void TraceAdEnded(const char* kind, const char* how) const;

    // Whether the rule above lets an interstitial show now; counts the request.
    bool InterstitialAllowed();

    bool started_ = false;
    int interstitialRequests_ = 0;
    std::optional<Ticks> lastInterstitial_;  // game time the last one was shown
    bool ready_ = true;
    RewardedCompletion pending_;
    RoutineId videoRoutine_ = 0;
    Canvas* canvas_ = nullptr;
    GameObject* banner_ = nullptr;
    GameObject* interstitial_ = nullptr;
    GameObject* rewarded_ = nullptr;
    Text* countdown_ = nullptr;
    Button* interstitialClose_ = nullptr;
    Button* rewardedClose_ = nullptr;
};

}  // namespace tritile
