#pragma once
// The three booster buttons of the board screen: what each costs or how many the player owns, the lock
// until its introduction has been shown, and the payment when a use succeeds. The counts live in the player
// record (boosterUndo, boosterHint, boosterShuffle) and every change is written at once, so a crash never
// gives back a spent booster or takes a granted one. The board work itself is PlayingManager's; the board
// reaches these buttons only through BoosterButtons.
#include <vector>

#include "board/BoosterButtons.h"
#include "common/BoosterType.h"
#include "game/HintInfor.h"
#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class Button;
class GameManager;

class BoosterManager : public SingletonComponent<BoosterManager>, public BoosterButtons {
  public:
    static constexpr const char* kTutorialPopup = "tutorialbooster";
    static constexpr float kIntroductionPerLayer = 0.4f;  // the hint's and shuffle's introductions wait
    static constexpr float kButtonsPerLayer = 0.6f;       // for the board to come in

    std::vector<Ref<Button>> buttonsAction;  // undo, hint, shuffle
    std::vector<HintInfor> hintInfors;       // the same order: the entry of type t at t - 1

    void StartLevel();
    // Bound to the buttons: 0 undo, 1 hint, 2 shuffle.
    void OnEventUseBooster(int boosterID);
    void UpdateBoosterText(BoosterType boosterType);
    void BoosterLocked(BoosterType boosterType, bool locked);
    void VisibleButtons(bool visible) override;
    void ActiveTutorialBoosterUndo() override;
    // Adds `value` to the saved count of `boosterType`; NONE (or any other number) counts nothing.
    void AddBooster(BoosterType boosterType, int value);
    // The saved count of `boosterType`; 0 for NONE.
    int Count(BoosterType boosterType) const;
    // Whether the booster is locked by the rule: its introduction not yet shown, in a campaign level.
    bool IsLocked(BoosterType boosterType) const;
    bool IsLockShown(BoosterType boosterType) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int* Counter(BoosterType boosterType) const;
    bool* TipsFlag(BoosterType boosterType) const;
    HintInfor* Infor(BoosterType boosterType);
    const HintInfor* Infor(BoosterType boosterType) const;
    // The introduction: the highlight, the popup, the tips flag saved, the lock lifted.
    void ShowIntroduction(BoosterType boosterType);
    void HideHighlights();
    // Takes one from the inventory, or the price in gold; the caller checked one of them covers it.
    void Spend(BoosterType boosterType, bool owned);
    void SaveCounts();

    Ref<GameManager> startLevelGame_;
    int startLevelSubscription_ = 0;
};

}  // namespace tritile
