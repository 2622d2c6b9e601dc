#pragma once
// The play controller of the board: the level's set-up and deal, the pick test, the tray (select box) where
// picked tiles wait beside their own face, the removal of three equal faces, the win when the board is empty,
// the loss when the tray fills up and the second chance offered instead of the loss.
//
// The clickable set: every tile a lock evaluation has found free since the level began, minus the tiles
// picked since, in the order they were first found free.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardGraph.h"
#include "board/BoardHub.h"
#include "board/GridBound.h"
#include "board/TileData.h"
#include "board/TileDataContainer.h"
#include "board/TileSameID.h"
#include "runtime/core/Ref.h"
#include "ui/SceneInterface.h"
#include "ui/SingletonComponent.h"

namespace tritile {

class GameObject;
class MatchFeedback;
class TileObj;
class TutorialGuide;

class PlayingManager : public SingletonComponent<PlayingManager> {
  public:
    static constexpr float kSetupLinkDelay = 0.2f;  // deal, then the tiles look around
    static constexpr float kSetupLockDelay = 0.01f;
    static constexpr float kSetupEndDelay = 0.1f;
    static constexpr float kTutorialDelay = 1.f;  // the guide starts this long after the set-up's last step
    static constexpr float kRemoveDelay = 0.23f;  // a pick's removal step
    static constexpr float kRemoveDelayHint = 0.6f;  // the hint booster's picks fly slower
    static constexpr float kEffectDelay = 0.1f;      // a matched tile waits, grows, then shrinks away
    static constexpr float kEffectGrow = 0.1f;
    static constexpr float kEffectShrink = 0.2f;
    static constexpr float kEffectGrowScale = 1.1f;
    static constexpr float kResultDelay = 1.2f;  // the end of play lingers before the result
    static constexpr float kIdleRefit = 3.f;     // seconds without a pick before the camera refits
    static constexpr double kNoRefit = 999999;   // added to now: no idle refit until the next pick
    static constexpr int kQuickMatchPicks = 3;   // a match within this many picks extends the combo
    static constexpr double kNoRefitHint = 99;   // added to now: no refit while a hint or shuffle runs
    static constexpr float kHintPickInterval = 0.06f;
    static constexpr float kHintButtonsBack = 0.8f;
    static constexpr float kShuffleGlide = 0.5f;     // out to the entry start
    static constexpr float kShuffleDeal = 0.3f;      // faces change while the tiles are out of sight
    static constexpr float kButtonsPerLayer = 0.6f;  // the buttons come back once the board has come in

    Ref<GameObject> tileSelectedContainer;  // parent of the tiles in the tray
    Ref<GameObject> tileContainer;          // parent of the tiles on the board
    TileDataContainer tileDataContainer;    // the face catalogue
    std::vector<TileObj*> tilesOnLevel;     // tiles still on the board, in creation order
    std::vector<TileObj*> tilesCanClick;
    std::vector<TileObj*> tilesSelected;                  // the tray, left to right
    std::vector<TileSameID> tilesSameIDRemove;            // matches waiting for removal, oldest first
    std::vector<Ref<GameObject>> tilesPointSelectNormal;  // tray slot anchors, left to right
    std::vector<Ref<GameObject>> tilesPointSelectDaily;
    GridBound gridBound;
    int tileSelectCount = 0;                        // tray entries as the tray counts them
    std::vector<TileData> tilesDataGame;            // the faces chosen for this level
    BoardGraph TPList;                              // this level's board graph
    int limitTileShow = 0;                          // distinct faces of this level
    bool IsGameOver = false;                        // the tray is full: no more picks
    bool hintPicking = false;                       // a hint's picks run: the buttons wait for their end
    bool shuffleEntering = false;                   // and while a shuffle's pieces re-enter
    int countTileClick = 0;                         // picks since the last match
    int combo = 0;                                  // run of quick matches
    double timeNoClickTile = kNoRefit;              // game time of the last pick, seconds
    TileObj* selectedTile = nullptr;                // the tile under the pointer during one pick test
    int maxSlotCheck = 6;                           // live tray tiles that end the game
    std::vector<Ref<GameObject>> tilesPointSelect;  // the anchors of the current mode
    Ref<MatchFeedback> matchFeedback;  // bursts, climbing chimes, the tray's warning; may be absent
    bool highContrastTiles = false;    // the player's look for the tiles, set before each deal

    int TotalTilesInGame() const { return static_cast<int>(tilesOnLevel.size()); }
    bool BoosterAtWork() const { return hintPicking || shuffleEntering; }
    const std::vector<TileObj*>& GetTilesOnLevel() const { return tilesOnLevel; }

    // Appends the tile unless it is already listed.
    void AddTileCanClick(TileObj* tileObj);

    // Level start, in GameManager's order: Reset, SetUpBoard (deals at once), then its StartLevel event.
    void Reset();
    void SetUpBoard();
    void StartLevel();

    // The play loop.
    void SelectedAndDragPiece();
    void SetSelectedTile(TileObj* tileClicked, bool hint);
    int FindTileSameID(int id) const;
    int LastPositionSelectedTile() const;
    bool CompareTile();
    void TileEffect(TileObj& tileObj, bool lastObj, const TileSameID* tileSameID,
                    std::function<void(int)> callBack);
    void RefeshPositonSelectTile();
    void WinGame();
    void GameOver();
    void SecondChance();
    void VisibleTileSelected(bool visible);
    // The look changed in the settings: every tile of the level, on the board and in the tray, at once.
    void ShowHighContrastTiles(bool on);
    void SetAutoFit(float duration, bool setCameraSize);
    void OnScreenChangedUpdate();

    // The boosters' board work. Undo: the rightmost tray tile that is not leaving glides back to its place;
    // false for a tray without one. `secondChance`: the rescue's undo, which leaves running tweens alone.
    bool BoosterUndo(bool secondChance);
    // Picks the tiles of a nearly complete match: a pair's third, two more of a single, or a board triple;
    // the second pass looks at covered tiles too. False, with nothing picked, when there is no hint.
    bool BoosterHint(bool useAllTileInGame);
    // Picks tiles[i] for each i of tilesPositon, 0.06 s apart, then gives the buttons back.
    Routine SelectTileHint(std::vector<TileObj*> tiles, std::vector<int> tilesPositon);
    // Deals the board's faces anew while its tiles glide out and in again; the tray stays completable.
    void Shuffle();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The hub as the board sees it: the dozen members the board uses, null in a scene without one.
    BoardHub* Game() const;
    TutorialGuide* Guide() const;  // the guided first level; null in a scene without one
    void ShowBoosterButtons(bool visible) const;
    // The re-deal of a shuffle: the tray's faces first, then the rest in threes.
    void DealShuffledFaces();
    double Now() const;  // game time, seconds
    void PlaySound(const std::string& name) const;
    Routine Setup();
    // A level whose layout is refused: back to the screen the player came from.
    void LeaveRefusedLevel();
    // Step one of the set-up: the graph, the faces, the threes and the deal. False for a faulty layout.
    bool DealBoard();
    void RemoveTileSameID();
    int LiveTrayTiles() const;            // tray tiles that stay: a triple on its way out takes no room
    GameObject* Anchor(int index) const;  // the slot anchor of a tray index, the last one beyond the list

    RoutineId setupRoutine_ = 0;
    bool winPending_ = false;  // the win of this level is on its way to the result
    InterfaceRef<BoardHub> startLevelGame_;
    int startLevelSubscription_ = 0;
};

}  // namespace tritile
