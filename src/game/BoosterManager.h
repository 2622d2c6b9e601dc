#pragma once
// The boosters the player owns: their counts live in the player record (boosterUndo, boosterHint,
// boosterShuffle). Gifts add to them here; every change is written at once, so a crash never takes back a
// granted booster.
#include "common/BoosterType.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class BoosterManager : public SingletonComponent<BoosterManager> {
  public:
    // Adds `value` to the saved count of `boosterType`; NONE (or any other number) counts nothing.
    void AddBooster(BoosterType boosterType, int value);
    // The saved count of `boosterType`; 0 for NONE.
    int Count(BoosterType boosterType) const;

  private:
    int* Counter(BoosterType boosterType) const;
};

}  // namespace tritile
