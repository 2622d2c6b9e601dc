/*
 * Builds a banner, an interstitial card and a rewarded card in Awake, all hidden, and afterwards
 * switches their objects on and off. A rewarded request stores its completion in pending_ and
 * starts PlayVideo; the countdown's end, the close button and the back key all meet in EndVideo,
 * which hides the card, starts the wait for the next video and reports the outcome. A set pending_
 * therefore means a video is in progress, and it also holds interstitials back. Whatever ends a
 * video early must stop videoRoutine_ before it calls EndVideo.
 */
#include "runtime/platform/SimulatedAdProvider.h"

#include <cmath>
#include <memory>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/render/ShapeSprites.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace tritile {

namespace {

constexpr Color kBackdrop = Color::Hex(0x000000, 0.72f);
constexpr Color kBannerFill = Color::Hex(0x263238);
constexpr Color kCardFill = Color::Hex(0xFAFAFA);
constexpr Color kInk = Color::Hex(0x263238);
constexpr Color kAccent = Color::Hex(0x1E88E5);

// A child laid out by anchors (fractions of the parent) and edge offsets from them, in canvas units.
GameObject* Place(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                  Vec2 offsetMin = {}, Vec2 offsetMax = {}) {
    GameObject* o = parent->CreateUIChild(name);
    RectTransform& r = *o->rect();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = {};
    r.anchoredPosition = {};
    r.SetOffsetMin(offsetMin);
    r.SetOffsetMax(offsetMax);
    return o;
}

Image* Fill(GameObject* o, Color color, std::shared_ptr<const Sprite> sprite = nullptr) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

Text* Label(GameObject* o, const std::string& text, float size, Color color,
            FontStyle style = FontStyle::Regular) {
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->fontStyle = style;
    // The Close label lies over its button, so it must leave the pointer to it.
    label->raycastTarget = false;
    return label;
}

std::shared_ptr<const Sprite> Rounded(Vec2 size, float radius, Color fill) {
    ShapeStyle style;
    style.fill = fill;
    return std::make_shared<const Sprite>(RoundedRectSprite(size, radius, style));
}

}  // namespace

void SimulatedAdProvider::Awake() {
    GameObject* root = gameObject()->CreateUIChild("AdOverlay");
    canvas_ = root->AddComponent<Canvas>();
    canvas_->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;

    banner_ = Place(root, "AdBanner", {0, 0}, {1, 0}, {0, 0}, {0, kBannerHeight});
    Fill(banner_, kBannerFill);
    Label(Place(banner_, "Label", {0, 0}, {1, 1}), "Ad \xC2\xB7 Tritile banner", 48, Color::White());
    banner_->SetActive(false);

    interstitial_ = Place(root, "AdInterstitial", {0, 0}, {1, 1});
    Fill(interstitial_, kBackdrop);  // catches every tap meant for the game below
    BuildCard(interstitial_, "Card", "Ad \xC2\xB7 Tritile interstitial", interstitialClose_);
    interstitialClose_->onClick.AddListener([this] { interstitial_->SetActive(false); });
    interstitialClose_->onClick.AddListener([this] { TraceAdEnded("interstitial", "closed"); });
    interstitial_->SetActive(false);

    rewarded_ = Place(root, "AdRewarded", {0, 0}, {1, 1});
    Fill(rewarded_, kBackdrop);
    GameObject* card = BuildCard(rewarded_, "Card", "Ad \xC2\xB7 Tritile rewarded video", rewardedClose_);
    countdown_ = Label(Place(card, "Countdown", {0, 0.3f}, {1, 0.7f}), "", 220, kAccent, FontStyle::Bold);
    rewardedClose_->onClick.AddListener([this] {
        // Left running, the countdown would still reach its own EndVideo(true): with a video
        // closed at 1 s of 5 and the next one ready and started at 4 s, the old routine would
        // report the new one watched at 5 s.
        StopRoutine(videoRoutine_);
        EndVideo(false);
    });
    rewarded_->SetActive(false);
}

// Hands the card's button out through `close`. The button has no listener yet, so the caller must
// add the one that hides the card.
GameObject* SimulatedAdProvider::BuildCard(GameObject* parent, const std::string& name,
                                           const std::string& title, Button*& close) {
    GameObject* card = Place(parent, name, {0.08f, 0.22f}, {0.92f, 0.78f});
    Fill(card, kCardFill, Rounded({120, 120}, 36, Color::White()));
    Label(Place(card, "Title", {0, 1}, {1, 1}, {40, -220}, {-40, -60}), title, 56, kInk, FontStyle::Bold);
    // Both anchors are the middle of the card's bottom edge, so the offsets alone give the size:
    // 380 wide (-190 to 190) and 140 high (60 to 200).
    GameObject* closeObject = Place(card, "Close", {0.5f, 0}, {0.5f, 0}, {-190, 60}, {190, 200});
    Fill(closeObject, kAccent, Rounded({200, 140}, 56, Color::White()));
    Label(Place(closeObject, "Label", {0, 0}, {1, 1}), "Close", 56, Color::White(), FontStyle::Bold);
    close = closeObject->AddComponent<Button>();
    return card;
}

void SimulatedAdProvider::MoveBanner(BannerPosition position) {
    if (!banner_) return;
    RectTransform& r = *banner_->rect();
    // BottomRight puts both anchors on the right edge, and offsets from -700 to 0 make a strip 700
    // wide. Any other position has anchors 0 and 1 and spans the full width.
    const bool side = position == BannerPosition::BottomRight;
    r.anchorMin = {side ? 1.f : 0.f, 0};
    r.anchorMax = {1, 0};
    r.SetOffsetMin({side ? -kSideBannerWidth : 0, 0});
    r.SetOffsetMax({0, kBannerHeight});
}

void SimulatedAdProvider::ShowBannerAd(BannerPosition, BannerType) {
    // Where MoveBanner last put it: the screen's shape decides, not the moment of showing.
    if (started_ && banner_) banner_->SetActive(true);
    if (started_ && banner_) TraceEvent(scene(), "advert_shown", {{"kind", "banner"}});
}

void SimulatedAdProvider::HideBanner() {
    // Asked before the banner is switched off, so hiding one that is already off traces nothing.
    if (banner_ && banner_->activeSelf()) TraceAdEnded("banner", "hidden");
    if (banner_) banner_->SetActive(false);
}

bool SimulatedAdProvider::InterstitialAllowed() {
    // Counts on every call, so call it once per request. With two held back, requests 1 and 2 are
    // refused and the third may show. If that shows at 100 s with a gap of 180, a request at 250 s
    // is refused and one at 280 s passes.
    if (++interstitialRequests_ <= interstitialsHeldBack) return false;
    const Ticks now = scene().time().now;
    return !lastInterstitial_ || Reached(now - *lastInterstitial_, ToTicks(interstitialGap));
}

void SimulatedAdProvider::ShowInterstitialAd() {
    if (!started_ || !interstitial_) return;
    // A request over a video still counts as one of the run's; the card never shows over a video.
    if (!InterstitialAllowed() || pending_) return;
    // Set only when a card really shows, so a refused request does not start the gap again.
    lastInterstitial_ = scene().time().now;
    interstitial_->SetActive(true);
    TraceEvent(scene(), "advert_shown", {{"kind", "interstitial"}});
}

void SimulatedAdProvider::ShowRewardedAd(RewardedCompletion completion) {
    if (!completion) return;
    // The countdown is a routine of this component, so while it is inactive a video could never
    // end; the caller gets its answer now instead.
    if (!IsRewardedAdReady() || !isActiveAndEnabled()) {
        completion(false);
        return;
    }
    // Must be in place before the routine starts, since EndVideo does nothing without it.
    pending_ = std::move(completion);
    interstitial_->SetActive(false);
    rewarded_->SetActive(true);
    TraceEvent(scene(), "advert_shown", {{"kind", "rewarded"}});
    videoRoutine_ = StartRoutine(PlayVideo());
}

Routine SimulatedAdProvider::PlayVideo() {
    // Counts whole seconds down; a fractional length shows its fraction first.
    float left = videoSeconds;
    // With 2.5 seconds left it shows 3 for half a second, then 2 and 1 for a second each. A length
    // of zero or less ends the video without a wait.
    while (left > 0) {
        const float shown = std::ceil(left);
        countdown_->text = std::to_string(static_cast<int>(shown));
        const float step = left - (shown - 1);
        co_await Wait(step);
        left -= step;
    }
    EndVideo(true);
}

Routine SimulatedAdProvider::BecomeReady() {
    co_await Wait(readyDelay);
    ready_ = true;
}

void SimulatedAdProvider::EndVideo(bool watched) {
    if (!pending_) return;
    rewarded_->SetActive(false);
    // Cleared before the completion runs, so readiness has to come back through BecomeReady's
    // wait.
    ready_ = false;
    StartRoutine(BecomeReady());
    TraceAdEnded("rewarded", watched ? "watched" : "skipped");
    // Last, since the game may well ask for the next video from here.
    std::exchange(pending_, nullptr)(watched);
}

void SimulatedAdProvider::EarlyUpdate() {
    if (!scene().input().backWentDown()) return;
    // One press closes one card. The key is taken only when a card is on show; otherwise the
    // game's screens still get it.
    if (rewardedVisible()) {
        scene().input().TakeBackKey();
        StopRoutine(videoRoutine_);
        EndVideo(false);
    } else if (interstitialVisible()) {
        scene().input().TakeBackKey();
        interstitial_->SetActive(false);
        TraceAdEnded("interstitial", "back");
    }
}

void SimulatedAdProvider::TraceAdEnded(const char* kind, const char* how) const {
    TraceEvent(scene(), "advert_ended", {{"kind", kind}, {"how", how}});
}

void SimulatedAdProvider::OnEnable() {
    if (!pending_ && rewarded_) rewarded_->SetActive(false);  // a card left behind by a dropped video
    scene().AddSystem(this);
}

void SimulatedAdProvider::OnDisable() {
    scene().RemoveSystem(this);
    // The routines go with the activity, so nothing could end the video any more. The card is hidden on the
    // next enable rather than now, while the tree may be changing or going away.
    pending_ = nullptr;
    // A BecomeReady still waiting is dropped with the other routines, and without this no video
    // would be ready after the next enable.
    ready_ = true;
}

bool SimulatedAdProvider::bannerVisible() const {
    return banner_ && banner_->activeInHierarchy();
}
bool SimulatedAdProvider::interstitialVisible() const {
    return interstitial_ && interstitial_->activeInHierarchy();
}
bool SimulatedAdProvider::rewardedVisible() const {
    return rewarded_ && rewarded_->activeInHierarchy();
}
std::string SimulatedAdProvider::countdownText() const {
    return countdown_ ? countdown_->text : std::string();
}

}  // namespace tritile
