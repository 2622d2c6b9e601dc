#pragma once
// The ad service for tests: records every call by name, is as ready as the test says, and holds a rewarded
// video's completion until the test finishes it.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/AdProvider.h"

namespace tritile {

class ScriptedAdProvider : public AdProvider {
  public:
    void StartAds() override { calls.emplace_back("StartAds"); }
    void ShowBannerAd(BannerPosition, BannerType) override {
        calls.emplace_back("ShowBannerAd");
        bannerVisible_ = true;
    }
    void HideBanner() override {
        calls.emplace_back("HideBanner");
        bannerVisible_ = false;
    }
    void ShowInterstitialAd() override { calls.emplace_back("ShowInterstitialAd"); }
    void ShowRewardedAd(RewardedCompletion completion) override;
    bool IsRewardedAdReady() const override { return ready_; }

    void SetRewardedReady(bool ready) { ready_ = ready; }
    // Ends the video on show: reports `watched` to the game. False when no video was showing.
    bool FinishRewarded(bool watched);

    bool bannerVisible() const { return bannerVisible_; }
    bool rewardedShowing() const { return static_cast<bool>(pending_); }
    int Count(std::string_view call) const;

    std::vector<std::string> calls;  // in order, by method name

  private:
    bool ready_ = false;
    bool bannerVisible_ = false;
    RewardedCompletion pending_;
};

}  // namespace tritile
