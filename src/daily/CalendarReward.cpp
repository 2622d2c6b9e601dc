/*
 * Shows one month reward as either its gold amount or a tick, and plays the moment it is earned.
 * Setup fills in the numbers and RewardComplete picks which of the two is visible;
 * AnimationEarnReward switches to the tick, pulses it and schedules the burst.
 */
#include "daily/CalendarReward.h"

#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/Timer.h"

namespace tritile {

GameObject& CalendarReward::GetRectT() {
    if (!rectT) rectT = gameObject();
    return *rectT.get();
}

// Leaves the tick alone: the flag is ignored and RewardComplete decides the state.
void CalendarReward::Setup(int goldReward, int dayComplete, bool /*complete*/) {
    GoldReward = goldReward;
    DayComplete = dayComplete;
    if (Text* gold = goldRewardText.get()) gold->text = std::to_string(goldReward);
    if (Text* days = progressDayText.get()) days->text = std::to_string(dayComplete);
}

void CalendarReward::RewardComplete(bool complete) {
    if (GameObject* tick = checkCompleteObj.get()) tick->SetActive(complete);
    if (Text* gold = goldRewardText.get()) gold->gameObject()->SetActive(!complete);
}

void CalendarReward::AnimationEarnReward(Ref<ParticleBurst> effectReward) {
    RewardComplete(true);
    if (GameManager* game = GameManager::Instance(scene()))
        StartRoutine(game->ScaleAnimation(checkCompleteObj, 1.3f, 1, 0.3f));
    // Scheduled on this reward, not on the calendar, so the calendar's StopTasks has to stop it
    // separately. Both refs are looked up again when the timer fires.
    Timer::Schedule(*this, kBurstDelay, [this, effectReward] {
        ParticleBurst* burst = effectReward.get();
        const GameObject* tick = checkCompleteObj.get();
        if (!burst || !tick) return;
        burst->gameObject()->SetActive(true);
        burst->gameObject()->SetPosition(tick->position());
        burst->Clear();
        burst->Emit(kBurstCount);
    });
}

std::string CalendarReward::ToString() const {
    return "CalendarReward " + std::to_string(DayComplete);
}

}  // namespace tritile
