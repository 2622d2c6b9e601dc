#pragma once
// What the board needs of the booster buttons: to make them pressable or not around its own sequences, and
// to offer the undo's introduction on a pick. BoosterManager provides it and registers itself under it; the
// board finds it in the scene's registry, so the board's library never needs the game's.
namespace tritile {

class BoosterButtons {
  public:
    virtual void VisibleButtons(bool visible) = 0;
    // Shows the undo's introduction when it is due; otherwise only refreshes the undo button's lock.
    virtual void ActiveTutorialBoosterUndo() = 0;

  protected:
    ~BoosterButtons() = default;
};

}  // namespace tritile
