#pragma once
// What the board needs of the game's hub and nothing more: the level being set up, its clock and its result,
// and the run flags the deal and the taps share with the hub. GameManager provides it and registers itself
// under it; the board finds it in the scene's registry.
#include "common/GameMode.h"
#include "runtime/platform/EventList.h"
#include "runtime/platform/TextLoader.h"

namespace tritile {

class BoardHub {
  public:
    float TIME_FIND_3_SAME_TILE = 1.2f;  // seconds off the clock per triple, configured in the layout
    EventList<> StartLevel;              // at the end of a level's set-up
    EventList<> LevelRefused;            // a level could not be set up and the player was taken back
    bool IsPlayingAnimation = false;     // a deal or rearrangement runs: board taps and back are ignored
    bool IsActiveButton = false;         // the level clock has been started after the deal
    int MaxLayerInGame = 0;  // highest layer of the current level's places, raised during the deal

    virtual GameMode GetGameMode() const = 0;
    // The current level's layout text and its name.
    virtual const NamedText& CurrentLevelText() const = 0;
    // The record's tutorial flag: the guided first level holds the clock until the tutorial starts it.
    virtual bool TutorialFlag() const = 0;
    virtual void CaculatorTimeEarnStar(int totalTileInLevel) = 0;
    virtual void CountTimePlayGame(bool play) = 0;
    virtual void UpdateTime(float value) = 0;
    virtual void ResultGame(bool gameOver) = 0;

  protected:
    ~BoardHub() = default;
};

}  // namespace tritile
