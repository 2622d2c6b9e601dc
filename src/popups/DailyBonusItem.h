#pragma once
// One gift tile of the daily bonus: its day of the cycle, the gift and its amount, and whether it was
// claimed, can be claimed now, or waits for a later day. Its button is bound in the layout to
// OnEventClicked.
#include <functional>
#include <string>

#include "game/DataGift.h"
#include "runtime/core/Ref.h"
#include "ui/MonoHandler.h"

namespace tritile {

class GameObject;
class Image;
class Text;

class DailyBonusItem : public MonoHandler {
  public:
    Ref<Text> dayText;
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;  // also where the gift's flight starts
    Ref<GameObject> completeObj;
    Ref<GameObject> highLightObj;
    Ref<GameObject> lockedObj;
    std::string sb;
    DataGift dataGift;
    bool isComplete = false;       // this tile can be claimed now
    std::function<void()> action;  // run 0.3 s after the claim

    // Fills the tile for cycle position `day` (0 for the first day).
    void Setup(int day, const DataGift& gift);
    void SetAction(std::function<void()> onClaimed) { action = std::move(onClaimed); }
    // Claims the tile's gift when it is the one due; any other tile does nothing.
    void OnEventClicked();
};

}  // namespace tritile
