#pragma once
// One month reward on the calendar's track: the completed-day count it waits for, the gold it grants, and its
// tick once the month's count has reached it.
#include <string>

#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
class ParticleBurst;
class Text;

class CalendarReward : public MonoHandler {
  public:
    static constexpr float kBurstDelay = 0.3f;  // after the tick starts to pulse
    static constexpr int kBurstCount = 40;

    Ref<Text> progressDayText;  // the threshold
    Ref<Text> goldRewardText;   // the gold, hidden once reached
    Ref<GameObject> goldPoint;  // where the granted gold starts its flight
    Ref<GameObject> checkCompleteObj;
    Ref<GameObject> rectT;  // the marker's own rectangle, filled on first use
    int DayComplete = 0;
    int GoldReward = 0;

    GameObject* GetGoldPoint() const { return goldPoint.get(); }
    GameObject& GetRectT();

    void Setup(int goldReward, int dayComplete, bool complete);
    void RewardComplete(bool complete);
    // The tick pops in, and the burst flies from it a moment later.
    void AnimationEarnReward(Ref<ParticleBurst> effectReward);
    // "CalendarReward <threshold>", for the log.
    std::string ToString() const;
};

}  // namespace tritile
