#pragma once
// The ad service the game talks to: a banner along the screen's edge, interstitials between levels and
// rewarded videos that pay out only when watched to the end.
#include <functional>

namespace tritile {

// BottomRight: a standard banner's width in the lower right corner, beside a landscape board.
enum class BannerPosition { Bottom, BottomRight };
enum class BannerType { Standard };

class AdProvider {
  public:
    using RewardedCompletion = std::function<void(bool watchedToTheEnd)>;

    virtual ~AdProvider() = default;

    virtual void StartAds() = 0;
    virtual void ShowBannerAd(BannerPosition position, BannerType type) = 0;
    virtual void HideBanner() = 0;
    // Moves a banner shown or to be shown, as a turned screen asks; not a new showing.
    virtual void MoveBanner(BannerPosition /*position*/) {}
    virtual void ShowInterstitialAd() = 0;
    // Shows one rewarded video. `completion` runs once, later, with true only for a video watched to the end;
    // when no video is ready (or one is already showing) it runs at once with false. A provider destroyed
    // while a video shows drops the completion.
    virtual void ShowRewardedAd(RewardedCompletion completion) = 0;
    virtual bool IsRewardedAdReady() const = 0;
};

}  // namespace tritile
