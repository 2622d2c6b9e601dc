#pragma once
// Ads switched off: nothing is shown and no rewarded video is ever ready.
#include "runtime/platform/AdProvider.h"

namespace tritile {

class NoAdProvider : public AdProvider {
  public:
    void StartAds() override {}
    void ShowBannerAd(BannerPosition, BannerType) override {}
    void HideBanner() override {}
    void ShowInterstitialAd() override {}
    void ShowRewardedAd(RewardedCompletion completion) override {
        if (completion) completion(false);
    }
    bool IsRewardedAdReady() const override { return false; }
};

}  // namespace tritile
