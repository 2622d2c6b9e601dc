#pragma once
// What the board asks of the guided first level: start it on the tiles free after the deal, and move it on
// after each pick. The game's tutorial provides it; the board finds it in the scene's registry, so a board
// without a tutorial plays on unguided.
#include <vector>

namespace tritile {

class TileObj;

class TutorialGuide {
  public:
    virtual void ActiveTutorial(const std::vector<TileObj*>& tilesCanClick) = 0;
    virtual void NextTutorial() = 0;
    // Dims the board again but for the tile under the hand; nothing when no guide runs.
    virtual void RefeshTileTutorial() = 0;

  protected:
    ~TutorialGuide() = default;
};

}  // namespace tritile
