/*
 * Runs the panel that ends a level. OnShowing clears what the last showing left behind, picks the
 * title and the buttons from the hub's IsGameOver flag, and starts StarsAnimation, which paces the
 * rest with waits. Only a win with three stars or more makes that routine set isEarnReward, which
 * lets OnEventEarnReward ask for a video; a watched one leads to EarnReward. The showing_ counter
 * and giftGranted_ tie that answer to the showing that asked. The next, retry and home handlers
 * steer the game first and hide the popup last.
 */
#include "popups/ResultPopup.h"

#include <algorithm>
#include <any>

#include "game/GameManager.h"
#include "localization/LanguageData.h"
#include "popups/BoxGift.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/SoundManager.h"

namespace tritile {

namespace {

// A null reference is skipped, so a layout that lacks one of the objects still gets a working
// popup.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

template <class C>
void SetObjectActive(const Ref<C>& component, bool active) {
    if (C* c = component.get()) c->gameObject()->SetActive(active);
}

// The pointer form of any_cast gives null instead of throwing when the entry holds another type,
// so a count passed as anything but an int is treated like a missing one: 0 stars.
int StarCount(const PopupData& inData, const Logger& log) {
    if (inData.size() > 2)
        if (const int* stars = std::any_cast<int>(&inData[2])) return *stars;
    log.Warning("[ResultPopup] shown without a star count; showing a loss");
    return 0;
}

const char* StarSound(int index) {
    return index == 0 ? "star_1" : index == 1 ? "star_2" : "star_3";
}

// A daily result goes back to the calendar; a layout without one goes home rather than nowhere.
void ShowCalendar(Scene& scene) {
    ScreenManager* screens = ScreenManager::Instance(scene);
    if (screens)
        screens->Show(screens->HasScreen("calendar") ? std::string("calendar") : screens->HomeScreenId());
}

}  // namespace

void ResultPopup::OnShowing(const PopupData& inData) {
    if (AdProvider* ads = scene().Service<AdProvider>()) ads->ShowInterstitialAd();
    // starsRect sets the number of rounds, and the other lists are checked because they may be
    // shorter. The last three-star win flew the stars to the box, so each goes back to its zero
    // anchored position.
    for (std::size_t i = 0; i < starsRect.size(); ++i) {
        if (i < stars.size()) SetObjectActive(stars[i], false);
        if (GameObject* star = starsRect[i].get(); star && star->rect()) star->rect()->anchoredPosition = {};
        if (i < starsEffect.size()) SetObjectActive(starsEffect[i], false);
    }
    isEarnReward = false;
    // A video asked for in showing 3 and answered in showing 4 compares 3 with 4 and is dropped.
    // That is what makes it right to clear giftGranted_ here.
    ++showing_;
    giftGranted_ = false;
    SetActive(watchVideoObj, false);
    if (BoxGift* box = boxGift.get()) box->Stop();

    const int starCount = StarCount(inData, log());
    GameManager* game = GameManager::Instance(scene());
    // Without a hub the result counts as a loss.
    const bool won = game && !game->IsGameOver;
    SetObjectActive(eff_win, won);
    SetTitle();
    if (game && game->GetDataInGame().tutorial) {
        game->GetDataInGame().tutorial = false;  // the guided first level is over, won or lost
        game->SaveData();                        // at once: a crash must not bring the guide back
    }
    const bool normal = !game || game->GetGameMode() == GameMode::NORMAL;
    for (const Ref<GameObject>& next : buttonNextObjs) SetActive(next, won);
    // Home is offered after every loss, but after a win in normal mode only; a win in another mode
    // leaves Next as the way on.
    for (const Ref<GameObject>& home : buttonHomeObjs) SetActive(home, !won || normal);
    for (const Ref<GameObject>& retry : buttonRetryObjs) SetActive(retry, !won);
    StartRoutine(StarsAnimation(starCount));
}

void ResultPopup::SetTitle() {
    Text* title = titleText.get();
    GameManager* game = GameManager::Instance(scene());
    if (!title || !game) return;
    const LanguageInfor* language = game->GetCurrentLanguage();
    // The default-constructed table stands in when no language is set. It is a local of its own
    // because `texts` is a reference and needs it alive to the end of the method.
    const LanguageData english;
    const LanguageData& texts = language ? language->languageData : english;
    if (game->IsGameOver) {
        title->text = texts.gameOver;
        return;
    }
    sb.clear();
    // Level ids count from 0 and titles from 1, so id 11 reads as 12. Other modes get no number.
    if (game->GetGameMode() == GameMode::NORMAL)
        sb += texts.level + " " + std::to_string(game->GetCurrentLevelData().id + 1) + " ";
    sb += texts.complete;
    title->text = sb;
}

void ResultPopup::Hide(bool cancelled) {
    SetObjectActive(eff_win, false);
    Popup::Hide(cancelled);
}

// Each Wait hands control back to the game, so this runs on over many frames after OnShowing has
// returned. A loss stops once the dark slots are set, and a win with one or two stars stops after
// they have landed.
Routine ResultPopup::StarsAnimation(int length) {
    GameManager* game = GameManager::Instance(scene());
    const bool won = game && !game->IsGameOver;
    co_await Wait(won ? kFirstStarDelayWin : kFirstStarDelayLoss);

    for (const Ref<AnimationPlayer>& star : stars) SetObjectActive(star, false);
    for (const Ref<Image>& dark : starsDark)
        if (Image* d = dark.get()) d->SetEnabled(false);
    // Slots from `length` on are dark: with one star of three, slots 1 and 2. The max matters
    // because a negative count cast to size_t would become huge and leave every slot lit.
    for (std::size_t k = static_cast<std::size_t>(std::max(length, 0)); k < starsDark.size(); ++k)
        if (Image* d = starsDark[k].get()) d->SetEnabled(true);
    if (!won) co_return;

    const int shown = std::min(length, static_cast<int>(stars.size()));
    // With a win the stars land at about 1.0, 1.5 and 2.0 seconds, and the last wait ends at about
    // 2.5.
    for (int i = 0; i < shown; ++i) {
        if (AnimationPlayer* star = stars[static_cast<std::size_t>(i)].get()) {
            star->gameObject()->SetActive(true);
            star->Play(kStarClip);
        }
        if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->SoundPlayOneShot(StarSound(i));
        co_await Wait(kStarInterval);
    }
    if (length < 3) co_return;

    // The flight takes 0.2 seconds and the wait 0.4, so a star has reached the box and set off its
    // animation before it is switched off.
    for (int i = 0; i < shown; ++i) {
        AnimationPlayer* star = stars[static_cast<std::size_t>(i)].get();
        BoxGift* box = boxGift.get();
        if (star && box) {
            // The tween finishes on a later frame, when the box may be gone, so it holds a Ref and
            // tests it instead of keeping the raw pointer.
            const Ref<BoxGift> target(box);
            scene()
                .tweener()
                .Move(*star->gameObject(), box->gameObject()->position(), kStarFlight)
                .OnComplete([target] {
                    if (target) target->PlayAnimation(BoxGift::kBoxScale);
                });
        }
        co_await Wait(kStarGather);
        if (star) star->gameObject()->SetActive(false);
    }
    co_await Wait(kVideoDelay);
    SetActive(watchVideoObj, true);
    // Until now a press on the video button is ignored. With three stars this comes at about 3.8
    // seconds: 2.5, three waits of 0.4 and one of 0.1.
    isEarnReward = true;
    co_await Wait(kInviteDelay);
    if (BoxGift* box = boxGift.get()) box->PlayAnimation(BoxGift::kGiftBox);
}

// isEarnReward stays set while the video is out and after one that was not watched, so the player
// can ask again; EarnReward alone clears it during a showing.
void ResultPopup::OnEventEarnReward() {
    if (!isEarnReward) return;
    AdProvider* ads = scene().Service<AdProvider>();
    if (!ads) return;
    const Ref<ResultPopup> self(this);
    // An answer counts for the showing that asked, once: an ad service that answers twice, or late, after
    // the next level's result has opened, grants nothing more.
    ads->ShowRewardedAd([self, showing = showing_](bool watched) {
        if (self && watched && self->showing_ == showing && !self->giftGranted_) self->EarnReward();
    });
}

void ResultPopup::EarnReward() {
    // Set before anything else, so that a second answer for this showing fails the test in the
    // callback.
    giftGranted_ = true;
    if (BoxGift* box = boxGift.get()) box->PlayAnimation(BoxGift::kOpenBox);
    isEarnReward = false;
    // The grant runs on the hub, not on this popup: a player who presses Next straight after the video
    // still gets the gift the video paid for.
    if (GameManager* game = GameManager::Instance(scene())) {
        const BoxGift* box = boxGift.get();
        // The gift starts from the box's reward point, or from the popup's own position when there
        // is no box or no such point.
        const GameObject* point = box ? box->GetRewardPoint() : nullptr;
        const Vec3 from = point ? point->position() : gameObject()->position();
        game->StartRoutine(game->EarnGift(game->RandomDataGift(), from, kGiftGrantDelay));
    }
    SetActive(watchVideoObj, false);
}

// A won daily challenge returns to the calendar, and any other win goes on to the next level. The
// popup closes even when there is no hub.
void ResultPopup::OnEventNextLevel() {
    GameManager* game = GameManager::Instance(scene());
    if (game && game->IsWinDaily)
        ShowCalendar(scene());
    else if (game)
        game->PlayGameLastLevel();
    Hide(false);
}

void ResultPopup::OnEventRetry() {
    // The level's set-up starts its clock, stars and board from scratch; the loss changed nothing to undo.
    if (GameManager* game = GameManager::Instance(scene())) game->ReplayLevel();
    Hide(false);
}

// This goes by the game mode and not by IsWinDaily, so a lost daily challenge returns to the
// calendar too.
void ResultPopup::OnEventHome() {
    GameManager* game = GameManager::Instance(scene());
    if (game && game->GetGameMode() == GameMode::DAILY) {
        ShowCalendar(scene());
    } else if (ScreenManager* screens = ScreenManager::Instance(scene())) {
        // "main": the home screen, which the layout makes the main menu.
        screens->Show(screens->HomeScreenId());
    }
    Hide(false);
}

}  // namespace tritile
