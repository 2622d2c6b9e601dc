#pragma once
// The guided first level: up to four triples of equal tiles among those free after the deal are picked one
// tile at a time, each pointed at by a hand while every other tile on the board is dimmed and refuses taps.
// After the last guided pick the board is released and the record's tutorial flag is cleared for good.
#include <vector>

#include "board/TutorialGuide.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class GameManager;
class GameObject;
class TileObj;

class TutorialManager : public SingletonComponent<TutorialManager>, public TutorialGuide {
  public:
    static constexpr int kMaxGroups = 4;  // triples guided at most

    Ref<GameObject> handPosition;  // the pointing hand, shown while the guide runs
    int nextTile = 0;              // the current tile within the current triple
    int countTileTutorialGroup = 0;
    std::vector<TileObj*> tilesCanClick;               // the board's free tiles when the guide began
    std::vector<std::vector<TileObj*>> tilesTutorial;  // the guided triples, in guiding order
    bool isUpdate = false;                             // the hand follows the current tile every frame
    Vec3 handOffset{0.18f, -0.22f, 0};                 // from the tile's centre to the hand's, world units

    void ActiveTutorial(const std::vector<TileObj*>& tilesCanClick) override;
    void NextTutorial() override;
    void GoHome();
    void GetTilesTutorial();
    void RefeshTileTutorial() override;
    bool IsGuiding() const { return !tilesTutorial.empty(); }
    // The tile under the hand; null when no guide runs.
    TileObj* CurrentTile() const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void EndTutorial();
    void ShowBoosterButtons(bool visible);
    void MoveHand();
    void TraceStep() const;

    Ref<GameManager> returnHomeGame_;
    int returnHomeSubscription_ = 0;
    int guidedPicks_ = 0;
};

}  // namespace tritile
