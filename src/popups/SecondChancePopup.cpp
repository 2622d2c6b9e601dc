#include "popups/SecondChancePopup.h"

#include "board/PlayingManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/EventTrace.h"
#include "ui/Timer.h"

namespace tritile {

void SecondChancePopup::OnShowing(const PopupData& /*inData*/) {
    Timer::StopSchedule(*this);
    StopAllRoutines();
    answered_ = true;  // a video still out from an earlier showing no longer counts
    if (GameObject* decline = buttonReplay.get()) decline->SetActive(false);
    Timer::Schedule(*this, kDeclineHeldBack, [this] {
        if (GameObject* decline = buttonReplay.get()) decline->SetActive(true);
    });
}

void SecondChancePopup::OnEventWatchVideo() {
    AdProvider* ads = scene().Service<AdProvider>();
    if (!ads) return;
    const int asked = ++videoAsked_;
    answered_ = false;
    const Ref<Component> self(this);
    ads->ShowRewardedAd([this, self, asked](bool watched) {
        if (!self) return;
        if (asked != videoAsked_ || answered_ || !isShowing) {
            log().Warning("[SecondChancePopup] a video answered late or twice; nothing granted");
            return;
        }
        if (!watched) return;  // the offer stays open, both buttons working
        answered_ = true;
        Hide(false);
        if (GameManager* game = GameManager::Instance(scene())) game->ActiveSecondChance();
    });
}

void SecondChancePopup::OnEventGameOver() {
    answered_ = true;  // a video answering after the decline grants nothing
    TraceEvent(scene(), "second_chance", {{"taken", false}});
    // Until the loss is recorded the board takes no more picks.
    if (PlayingManager* playing = PlayingManager::Instance(scene())) playing->IsGameOver = true;
    Hide(false);
    // The closing fade keeps the popup active well past the task's delay.
    Timer::Schedule(*this, kLossDelay, [this] {
        if (GameManager* game = GameManager::Instance(scene())) {
            game->IsPlayingAnimation = false;
            game->ResultGame(true);
        }
    });
}

}  // namespace tritile
