// The second chance: what a watched video buys when the tray has filled up.
#include "board/PlayingManager.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "runtime/platform/EventTrace.h"

namespace tritile {

namespace {

constexpr int kTilesBack = 3;
constexpr float kUndoInterval = 0.1f;
constexpr float kBeforeShuffle = 0.4f;
constexpr float kSettlePerLayer = 0.6f;

}  // namespace

void GameManager::ActiveSecondChance() {
    TraceEvent(scene(), "second_chance", {{"taken", true}});
    StartRoutine(SecondChance());
}

// Runs across many frames. With MaxLayerInGame at 5 the waits add up to 0.1 + 2 * 0.1 + 0.4 + 5 *
// 0.6 = 3.7 seconds. The check for the board comes before the flags, so leaving early does not
// leave IsPlayingAnimation set.
Routine GameManager::SecondChance() {
    PlayingManager* playing = PlayingManager::Instance(scene());
    if (!playing) co_return;
    IsActiveButton = false;
    IsPlayingAnimation = true;
    if (BoosterManager* boosters = BoosterManager::Instance(scene())) boosters->VisibleButtons(false);
    playing->VisibleTileSelected(false);
    co_await Wait(kUndoInterval);
    for (int i = 0; i < kTilesBack; ++i) {
        playing->BoosterUndo(true);
        // Waits only between undos: after the first and second, not after the third.
        if (i + 1 < kTilesBack) co_await Wait(kUndoInterval);
    }
    playing->VisibleTileSelected(false);
    co_await Wait(kBeforeShuffle);
    playing->Shuffle();
    // IsPlayingAnimation has to stay set until this wait is over; it grows with the layers, 4 of
    // them giving 2.4 seconds.
    co_await Wait(static_cast<float>(MaxLayerInGame) * kSettlePerLayer);
    IsPlayingAnimation = false;
}

}  // namespace tritile
