#include <gtest/gtest.h>

#include "runtime/core/Scene.h"
#include "runtime/platform/SimulatedAdProvider.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"

using namespace tritile;

namespace {

constexpr float kFrame = 1 / 60.f;

class SimulatedAds : public testing::Test {
  protected:
    SimulatedAds() {
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        ads = scene.CreateObject("Ads")->AddComponent<SimulatedAdProvider>();
    }
    void Frame() {
        scene.Step(kFrame);
        scene.input().BeginFrame();
    }
    void Tap(Vec2 screen) {
        scene.input().PointerDown(screen);
        Frame();
        scene.input().PointerUp(screen);
        Frame();
    }
    Vec2 CentreOf(const GameObject& object) const {
        const Rect r = ads->overlay()->ScreenBounds(object);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Starts a video and records what it reports.
    void Watch() {
        ads->ShowRewardedAd([this](bool watched) { results.push_back(watched); });
    }

    Scene scene;
    SimulatedAdProvider* ads = nullptr;
    std::vector<bool> results;
};

}  // namespace

TEST_F(SimulatedAds, ShowsNothingBeforeStartAds) {
    ads->ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    ads->ShowInterstitialAd();
    EXPECT_FALSE(ads->IsRewardedAdReady());
    Watch();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads->bannerVisible());
    EXPECT_FALSE(ads->interstitialVisible());
    EXPECT_FALSE(ads->rewardedVisible());
}

TEST_F(SimulatedAds, TheBannerIsAStripAlongTheBottom) {
    ads->StartAds();
    ads->ShowBannerAd(BannerPosition::Bottom, BannerType::Standard);
    Frame();
    ASSERT_TRUE(ads->bannerVisible());
    const Rect strip = ads->overlay()->ScreenBounds(*scene.FindObject("AdBanner"));
    EXPECT_NEAR(strip.x, 0, 0.5f);
    EXPECT_NEAR(strip.w, 1080, 0.5f);
    EXPECT_NEAR(strip.y + strip.h, 1920, 0.5f);
    EXPECT_GT(strip.h, 50);
    EXPECT_LT(strip.h, 300);
    ads->HideBanner();
    EXPECT_FALSE(ads->bannerVisible());
}

// The overlay lies over the game's own canvas and takes the taps while a card shows.
TEST_F(SimulatedAds, TheInterstitialCoversTheGameUntilClosed) {
    GameObject* gameCanvas = scene.CreateUIObject("GameCanvas");
    gameCanvas->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* play = gameCanvas->CreateUIChild("Play");
    play->rect()->Stretch();
    play->AddComponent<Image>();
    int plays = 0;
    play->AddComponent<Button>()->onClick.AddListener([&] { ++plays; });
    Frame();

    ads->StartAds();
    ads->interstitialsHeldBack = 0;  // the card at once; when it may show is tested below
    ads->ShowInterstitialAd();
    Frame();
    ASSERT_TRUE(ads->interstitialVisible());
    Tap({540, 400});  // on the backdrop
    Tap({540, 960});  // on the card
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(ads->interstitialVisible());

    Tap(CentreOf(*ads->interstitialCloseButton()->gameObject()));
    EXPECT_FALSE(ads->interstitialVisible());
    EXPECT_EQ(plays, 0);
    Tap({540, 960});
    EXPECT_EQ(plays, 1);
}

TEST_F(SimulatedAds, AVideoWatchedToTheEndReportsTrueAfterItsCountdown) {
    ads->StartAds();
    ASSERT_TRUE(ads->IsRewardedAdReady());
    Watch();
    EXPECT_TRUE(ads->rewardedVisible());
    EXPECT_FALSE(ads->IsRewardedAdReady());
    EXPECT_EQ(ads->countdownText(), "5");
    scene.Advance(1.f, kFrame);
    EXPECT_EQ(ads->countdownText(), "4");
    scene.Advance(4.f - kFrame, kFrame);
    EXPECT_EQ(ads->countdownText(), "1");
    EXPECT_TRUE(results.empty());
    scene.Step(kFrame);  // five seconds of game time
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(ads->rewardedVisible());
}

TEST_F(SimulatedAds, ClosingTheVideoEarlyReportsFalseOnce) {
    ads->StartAds();
    Watch();
    scene.Advance(2.f, kFrame);
    Tap(CentreOf(*ads->rewardedCloseButton()->gameObject()));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads->rewardedVisible());
    scene.Advance(5.f, kFrame);  // the countdown was stopped with it
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(SimulatedAds, IsReadyAgainAFewSecondsAfterEachVideo) {
    ads->StartAds();
    ads->readyDelay = 3;
    Watch();
    ads->rewardedCloseButton()->Click();
    Watch();  // too soon: refused at once
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(ads->rewardedVisible());
    scene.Advance(3.f - kFrame, kFrame);
    EXPECT_FALSE(ads->IsRewardedAdReady());
    scene.Step(kFrame);
    EXPECT_TRUE(ads->IsRewardedAdReady());

    // The completion may ask for the next video at once; it is not ready yet.
    ads->ShowRewardedAd([this](bool watched) {
        results.push_back(watched);
        Watch();
    });
    scene.Advance(5.f, kFrame);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false}));
}

TEST_F(SimulatedAds, RefusesASecondVideoAndKeepsInterstitialsOffIt) {
    ads->StartAds();
    Watch();
    Watch();
    ads->ShowInterstitialAd();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads->interstitialVisible());
    scene.Advance(5.f, kFrame);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(SimulatedAds, DropsTheCompletionWhenDeactivatedOrDestroyed) {
    ads->StartAds();
    Watch();
    ads->gameObject()->SetActive(false);
    scene.Advance(6.f, kFrame);
    ads->gameObject()->SetActive(true);
    EXPECT_FALSE(ads->rewardedVisible());
    EXPECT_TRUE(ads->IsRewardedAdReady());
    Watch();
    ads->gameObject()->Destroy();
    scene.Advance(6.f, kFrame);
    EXPECT_TRUE(results.empty());
}

namespace {

// Stands for the game's screens: counts the back keys that reach the components' Update.
class BackKeyWatcher : public Component {
  public:
    int seen = 0;

  protected:
    void Update() override { seen += scene().input().backWentDown() ? 1 : 0; }
};

}  // namespace

// A card takes the back key first and closes itself; the game below sees the key only when no card shows.
TEST_F(SimulatedAds, TheBackKeyClosesTheCardOnShowAndGoesNoFurther) {
    enum class Card { None, Interstitial, Rewarded };
    for (const Card card : {Card::None, Card::Interstitial, Card::Rewarded}) {
        Scene s;
        auto* provider = s.CreateObject("Ads")->AddComponent<SimulatedAdProvider>();
        auto* game = s.CreateObject("Game")->AddComponent<BackKeyWatcher>();
        provider->StartAds();
        provider->interstitialsHeldBack = 0;
        std::vector<bool> watched;
        if (card == Card::Interstitial) provider->ShowInterstitialAd();
        if (card == Card::Rewarded) provider->ShowRewardedAd([&](bool w) { watched.push_back(w); });
        s.Step(kFrame);
        s.input().BeginFrame();
        s.input().BackKey();
        s.Step(kFrame);
        EXPECT_FALSE(provider->interstitialVisible());
        EXPECT_FALSE(provider->rewardedVisible());
        EXPECT_EQ(game->seen, card == Card::None ? 1 : 0) << static_cast<int>(card);
        EXPECT_EQ(watched, card == Card::Rewarded ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

// Whatever the game asks: no interstitial for the first two requests of a run (the game asks at every
// result), then at most one per three minutes of game time.
TEST_F(SimulatedAds, InterstitialsSkipTheFirstTwoResultsThenComeAtMostOncePerThreeMinutes) {
    ads->StartAds();
    struct Ask {
        float at;  // seconds of game time since the start
        bool shown;
    };
    const std::vector<Ask> asks{{5, false},   {40, false}, {60, true},      {70, false},
                                {239, false}, {240, true}, {240.5f, false}, {500, true}};
    for (const Ask& ask : asks) {
        while (scene.time().now < ToTicks(ask.at)) Frame();
        ads->ShowInterstitialAd();
        EXPECT_EQ(ads->interstitialVisible(), ask.shown) << "asked at " << ask.at << " s";
        if (ads->interstitialVisible()) ads->interstitialCloseButton()->Click();
    }
}

// A request while a video plays still counts as one of the run's, and shows nothing.
TEST_F(SimulatedAds, ARequestOverAVideoCountsAndShowsNothing) {
    ads->StartAds();
    ads->ShowInterstitialAd();
    ads->ShowInterstitialAd();
    Watch();
    ads->ShowInterstitialAd();
    EXPECT_FALSE(ads->interstitialVisible());
    scene.Advance(5.f, kFrame);
    ads->ShowInterstitialAd();  // the fourth: the third was never shown, so nothing holds this one back
    EXPECT_TRUE(ads->interstitialVisible());
}
