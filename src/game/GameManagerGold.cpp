// Gold, gifts and their flights to the gold display and the booster buttons.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "common/BoosterType.h"
#include "common/MyExtensions.h"
#include "game/AssetManager.h"
#include "game/BoosterManager.h"
#include "game/CappedSum.h"
#include "game/GameManager.h"
#include "game/ResourcesMoveEffect.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/SoundManager.h"
#include "ui/UIAnimation.h"

namespace tritile {

namespace {

// Changes the gold balance, hands out gifts and animates them on their way to the gold display or
// a booster button. A balance change goes through ChangeGold, which saves it before any icon
// lands. goldInFlight_ holds the part already owned but not yet landed, and ShownGold subtracts it
// so the number climbs with the landings. EarnGift sends gold to ShowGoldReward and boosters to
// EarnBoosterGift, while a watched video leads straight to ShowGoldReward.
constexpr float kGoldPieceInterval = 0.22f;
constexpr int kLandingBurst = 16;  // particles on the gold icon per landing

// A null result marks an unknown id, and EarnGift then grants nothing. The non-zero ids are also
// cast to BoosterType and, less one, index pointsBooster, so all three must stay aligned.
const char* GiftKind(int id) {
    switch (id) {
        case 0:
            return "gold";
        case 1:
            return "undo";
        case 2:
            return "hint";
        case 3:
            return "shuffle";
        default:
            return nullptr;
    }
}

}  // namespace

void GameManager::ShowGold() {
    if (Text* gold = goldText.get()) gold->text = std::to_string(ShownGold());
}

int GameManager::ShownGold() const {
    // Gold spent while icons are still flying can leave less in the balance than is in flight; the
    // display then reads 0, not a negative number.
    return std::max(0, dataInGame.gold - goldInFlight_);
}

// A negative value spends gold without a sound. A value of 0 changes nothing but still redraws the
// number, which StartUp uses to fill the display.
void GameManager::UpdateGold(int value, bool useSound) {
    if (value > 0 && useSound)
        if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->SoundPlayOneShot("gold_earn");
    ChangeGold(value);
    ShowGold();
}

// Returns the change really applied, not the one asked for: with 50 gold and a value of -80 the
// balance becomes 0 and the result is -50.
int GameManager::ChangeGold(int value) {
    const int before = dataInGame.gold;
    dataInGame.gold = CappedSum(before, value);
    if (dataInGame.gold < 0) {
        // A spender that skipped CanBuy; the player never sees a debt.
        log().Warning("[GameManager] UpdateGold " + std::to_string(value) + " with " +
                      std::to_string(before) + " gold would leave a debt; the balance stays at 0");
        dataInGame.gold = 0;
    }
    // An unchanged balance is neither traced nor saved.
    if (dataInGame.gold == before) return 0;
    TraceEvent(scene(), "gold_changed", {{"gold", dataInGame.gold}});
    SaveData();
    return dataInGame.gold - before;
}

// Only checks the price and takes nothing; the caller spends through UpdateGold. A refusal makes
// the gold display pulse.
bool GameManager::CanBuy(int value) {
    if (dataInGame.gold >= value) return true;
    StartRoutine(ScaleAnimation(goldContainer, 1.2f, 1, 0.3f));
    return false;
}

DataGift GameManager::RandomDataGift() {
    if (dataGifts.empty()) {
        log().Warning("[GameManager] no gifts configured (dataGifts is empty); the gift box gives nothing");
        DataGift nothing;
        // An id of -1 has no kind, so EarnGift ignores this gift instead of paying out gold under
        // id 0.
        nothing.id = -1;
        return nothing;
    }
    // Works on a copy, so the configured order of dataGifts is left alone.
    std::vector<DataGift> gifts = dataGifts;
    MyExtensions::Shuffle(gifts, scene().random());
    return gifts[static_cast<std::size_t>(scene().random().Range(0, static_cast<int>(gifts.size())))];
}

// The gift is taken by value because the coroutine still reads it after the wait, when the
// caller's object may be gone.
Routine GameManager::EarnGift(DataGift gift, Vec3 position, float waitTime) {
    co_await Wait(waitTime);
    const char* kind = GiftKind(gift.id);
    if (!kind) {
        log().Warning("[GameManager] EarnGift: a gift of kind " + std::to_string(gift.id) + " gives nothing");
        co_return;
    }
    TraceEvent(scene(), "gift_granted", {{"gift", kind}, {"reward", gift.id == 0 ? gift.reward : 1}});
    if (gift.id == 0) {
        StartRoutine(ShowGoldReward(gift.reward, position, 3));
        co_return;
    }
    // Shows the flight only. The booster is added below even if there is no button or icon to
    // animate.
    EarnBoosterGift(gift, position);
    if (BoosterManager* boosters = BoosterManager::Instance(scene()))
        boosters->AddBooster(static_cast<BoosterType>(gift.id), 1);
}

void GameManager::EarnBoosterGift(const DataGift& gift, Vec3 position) {
    // Gift 1 belongs to button 0. The test for ids below 1 comes before the index is used, since 0
    // - 1 would wrap to a huge unsigned number.
    const std::size_t index = static_cast<std::size_t>(gift.id - 1);
    if (gift.id < 1 || index >= pointsBooster.size() || !pointsBooster[index]) {
        log().Warning("[GameManager] EarnBoosterGift: no booster button " + std::to_string(gift.id - 1) +
                      " to fly to; the booster is counted without its flight");
        return;
    }
    AssetManager* assets = AssetManager::Instance(scene());
    if (!assets) return;
    ResourcesMoveEffect* effect = assets->RegisterBoosterMove();
    effect->SetImage(gift.icon);
    effect->gameObject()->SetPosition(position);
    const Ref<GameObject> button = pointsBooster[index];
    const Ref<ResourcesMoveEffect> self(effect);
    // Runs after the flight, so the icon is held through a Ref and tested before it is hidden.
    effect->SetFinishAction([this, button, self] {
        if (self) self->gameObject()->SetActive(false);
        StartRoutine(ScaleAnimation(button, 1.2f, 1, 0.3f));
    });
    // The flight carries 0 because EarnGift does the counting.
    effect->Move(button.get()->position(), 0);
}

Routine GameManager::ShowGoldReward(int total, Vec3 position, int count) {
    std::vector<int> pieces;
    if (count == 1) {
        pieces = {total};
    } else {
        const int third = total / 3;
        // The last piece takes the remainder so the sum stays exact: 100 splits into 33, 33 and
        // 34. Any count other than 1 gives three pieces.
        pieces = {third, third, total - 2 * third};
    }
    AssetManager* assets = AssetManager::Instance(scene());
    GameObject* target = goldIconPoint.get();
    if (!assets || !target) {
        // Nowhere to fly: the gold is still the player's.
        log().Warning("[GameManager] ShowGoldReward: no gold icon to fly to; " + std::to_string(total) +
                      " gold added at once");
        UpdateGold(total, true);
        co_return;
    }
    // The whole grant is the player's now: a crash while the pieces fly must not take it back.
    goldInFlight_ += std::max(0, ChangeGold(total));
    // The number does not jump yet: with 500 gold and a grant of 100, 600 is stored, 100 is in
    // flight and 500 is shown. The landings then bring it to 533, 566 and 600.
    ShowGold();
    for (const int piece : pieces) {
        ResourcesMoveEffect* effect = assets->RegisterGoldMove();
        effect->gameObject()->SetPosition(position);
        // An icon from the pool may still carry the handler of its last flight.
        auto& subscription = goldLandings_[effect];
        // Without this, a reused icon would call GoldMoveEffect twice on one landing and take its
        // piece off goldInFlight_ twice.
        if (subscription) effect->UpdateResource.Unsubscribe(subscription);
        subscription = effect->UpdateResource.Subscribe([this](float value) { GoldMoveEffect(value); });
        effect->finishAction = nullptr;
        // Looked up again for each piece, because the icon may disappear during the wait between
        // pieces; the piece then stays where it started.
        const Vec3 landing = goldIconPoint ? goldIconPoint->position() : position;
        effect->Move(landing, static_cast<float>(piece));
        co_await Wait(kGoldPieceInterval);
    }
}

// Moves one piece from in flight to shown; the balance itself was raised in ShowGoldReward. A
// piece of 0, as in a total of 2 split into 0, 0 and 2, makes no sound but still plays the burst
// and pulse.
void GameManager::GoldMoveEffect(float value) {
    const int piece = static_cast<int>(value);
    if (piece > 0)
        if (SoundManager* sounds = SoundManager::Instance(scene())) sounds->SoundPlayOneShot("gold_earn");
    goldInFlight_ = std::max(0, goldInFlight_ - piece);
    ShowGold();
    if (ParticleBurst* burst = effEarnGold.get()) {
        burst->gameObject()->SetActive(true);
        burst->Clear();
        burst->Emit(kLandingBurst);
    }
    StartRoutine(ScaleAnimation(goldIconPoint, 1.23f, 1, 0.07f));
}

void GameManager::OnEventEarnFreeGold() {
    AdProvider* ads = scene().Service<AdProvider>();
    if (!ads) {
        log().Warning("[GameManager] OnEventEarnFreeGold: no ad service; no video, no free gold");
        return;
    }
    // The answer may come after this manager is gone, so the callback holds a Ref and tests it
    // before use.
    const Ref<GameManager> self(this);
    // Shared, so that copies of the callback see the same flag.
    auto answered = std::make_shared<bool>(false);
    ads->ShowRewardedAd([self, answered](bool watched) {
        // A second answer to the same request is the ad service's fault; the video paid once.
        if (*answered) {
            if (self)
                self->log().Warning("[GameManager] the free-gold video was reported again; no more gold");
            return;
        }
        *answered = true;
        // A video that was not watched to a reward also uses up the request, but pays nothing.
        if (!self || !watched) return;
        const GameObject* from = self->freeGoldPoint.get();
        const Vec3 position = from ? from->position() : self->gameObject()->position();
        self->StartRoutine(self->ShowGoldReward(self->GOLD_FREE_WATCH_VIDEO, position, 3));
    });
}

// Scales up for durationScale seconds, then starts the way back without waiting for it, so the
// whole pulse lasts about twice durationScale.
Routine GameManager::ScaleAnimation(Ref<GameObject> rectTransform, float scale, float scaleOrigin,
                                    float durationScale) {
    if (!rectTransform) co_return;
    UIAnimation::ScaleX(*rectTransform.get(), scale, durationScale)->Play();
    UIAnimation::ScaleY(*rectTransform.get(), scale, durationScale)->Play();
    co_await Wait(durationScale);
    // The object may have been destroyed during the wait.
    if (!rectTransform) co_return;
    UIAnimation::ScaleX(*rectTransform.get(), scaleOrigin, durationScale)->Play();
    UIAnimation::ScaleY(*rectTransform.get(), scaleOrigin, durationScale)->Play();
}

// Pads to two digits: 7 gives "07" and 12 gives "12", while -3 stays "-3".
std::string GameManager::ConvertNumber(int number) {
    if (number > 9) return std::to_string(number);
    if (number >= 0) return "0" + std::to_string(number);
    return std::to_string(number);
}

std::string GameManager::CreateTextColor(const std::string& infor, Color color) {
    auto byte = [](float channel) {
        // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
        // prints as 80.
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
    };
    // Eight digits and the closing null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return std::string("<color=#") + hex + ">" + infor + "</color>";
}

}  // namespace tritile
