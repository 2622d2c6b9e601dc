/*
 * Checks the two ad providers that need no real ads. The scripted one logs calls by name and keeps
 * a rewarded video's completion until FinishRewarded is called, so a test decides when and how the
 * video ends. The other refuses each rewarded request straight away. In both, a refusal reaches
 * the caller as a completion with false, so callers need no separate path for it.
 */
#include <gtest/gtest.h>

#include "runtime/platform/NoAdProvider.h"
#include "runtime/platform/ScriptedAdProvider.h"

using namespace tritile;

TEST(ScriptedAdProvider, RecordsEveryCallInOrder) {
    ScriptedAdProvider ads;
    ads.StartAds();
    ads.ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    EXPECT_TRUE(ads.bannerVisible());
    ads.ShowInterstitialAd();
    ads.HideBanner();
    // No video was made ready, so this request is refused, yet it is logged and counted below like
    // the others.
    ads.ShowRewardedAd([](bool) {});
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"StartAds", "ShowBannerAd", "ShowInterstitialAd",
                                                   "HideBanner", "ShowRewardedAd"}));
    EXPECT_EQ(ads.Count("ShowRewardedAd"), 1);
}

TEST(ScriptedAdProvider, HoldsTheRewardedCompletionUntilTheTestFinishesIt) {
    for (bool watched : {true, false}) {
        ScriptedAdProvider ads;
        ads.SetRewardedReady(true);
        std::vector<bool> results;
        ads.ShowRewardedAd([&](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(ads.rewardedShowing());
        EXPECT_TRUE(ads.FinishRewarded(watched));
        // Exactly one result, carrying the value given to FinishRewarded.
        EXPECT_EQ(results, std::vector<bool>{watched});
        EXPECT_FALSE(ads.FinishRewarded(true));  // nothing left to finish
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST(ScriptedAdProvider, RefusesAVideoThatIsNotReadyOrAlreadyShowing) {
    ScriptedAdProvider ads;
    std::vector<int> results;  // 1 watched, 0 refused or closed early; by request
    ads.ShowRewardedAd([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<int>{0});

    ads.SetRewardedReady(true);
    // The tens digit names the request and the units digit its outcome: 11 is the first one
    // watched, 20 the second one refused.
    ads.ShowRewardedAd([&](bool ok) { results.push_back(10 + ok); });
    ads.ShowRewardedAd([&](bool ok) { results.push_back(20 + ok); });
    EXPECT_EQ(results, (std::vector<int>{0, 20}));
    ads.FinishRewarded(true);
    // The refused request neither replaced nor ended the video already showing, whose own
    // completion still arrives.
    EXPECT_EQ(results, (std::vector<int>{0, 20, 11}));
}

TEST(ScriptedAdProvider, ACompletionMayAskForTheNextVideo) {
    ScriptedAdProvider ads;
    ads.SetRewardedReady(true);
    int watched = 0;
    // A named std::function, captured by reference, lets the completion pass itself on to the next
    // request.
    std::function<void(bool)> again = [&](bool ok) {
        watched += ok;
        // Asked from inside FinishRewarded, so the finished video must already have given up its
        // place or this would be refused as still showing.
        if (watched < 2) ads.ShowRewardedAd(again);
    };
    ads.ShowRewardedAd(again);
    ads.FinishRewarded(true);
    EXPECT_TRUE(ads.rewardedShowing());
    ads.FinishRewarded(true);
    EXPECT_EQ(watched, 2);
    EXPECT_FALSE(ads.rewardedShowing());
}

TEST(NoAdProvider, IsNeverReadyAndRefusesAtOnce) {
    NoAdProvider ads;
    ads.StartAds();
    ads.ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    EXPECT_FALSE(ads.IsRewardedAdReady());
    std::vector<bool> results;
    ads.ShowRewardedAd([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
}
