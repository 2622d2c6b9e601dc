#pragma once
// One booster button's dressing: its price, and the badges that show it locked, for sale or owned.
#include "common/BoosterType.h"
#include "runtime/core/Ref.h"

namespace tritile {

class CanvasGroup;
class GameObject;
class Text;

struct HintInfor {
    BoosterType boosterType = BoosterType::NONE;
    int goldBuy = 50;                 // the price when none is owned
    Ref<GameObject> lockedObj;        // shown while the booster is locked
    Ref<GameObject> buyBoosterObj;    // shown when none is owned
    Ref<GameObject> boosterOwnedObj;  // shown when at least one is owned
    Ref<Text> buyText;                // "{0}": the price
    Ref<Text> ownedText;              // "x{0}": the count
    Ref<Text> ownedTutorialText;      // the count again, on the introduction's highlight
    Ref<CanvasGroup> tutorial;        // the highlight shown while the introduction is open
};

}  // namespace tritile
