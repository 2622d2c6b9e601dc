#include "game/TutorialManager.h"

#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/EventTrace.h"
#include "ui/SceneInterface.h"

namespace tritile {

void TutorialManager::Awake() {
    SingletonComponent<TutorialManager>::Awake();
    ProvideInterface<TutorialGuide>(*this);
    if (GameObject* hand = handPosition.get()) hand->SetActive(false);
}

void TutorialManager::Start() {
    if (GameManager* game = GameManager::Instance(scene())) {
        returnHomeGame_ = game;
        returnHomeSubscription_ = game->ReturnHome.Subscribe([this] { GoHome(); });
    }
}

void TutorialManager::OnDestroy() {
    if (GameManager* game = returnHomeGame_.get()) game->ReturnHome.Unsubscribe(returnHomeSubscription_);
}

TileObj* TutorialManager::CurrentTile() const {
    if (countTileTutorialGroup < 0 || countTileTutorialGroup >= static_cast<int>(tilesTutorial.size()))
        return nullptr;
    const auto& group = tilesTutorial[static_cast<std::size_t>(countTileTutorialGroup)];
    if (nextTile < 0 || nextTile >= static_cast<int>(group.size())) return nullptr;
    return group[static_cast<std::size_t>(nextTile)];
}

void TutorialManager::ShowBoosterButtons(bool visible) {
    // A scene without the buttons (the guide's own tests) is guided all the same.
    if (BoosterManager::Exists(scene())) BoosterManager::Instance(scene())->VisibleButtons(visible);
}

void TutorialManager::ActiveTutorial(const std::vector<TileObj*>& tiles) {
    ShowBoosterButtons(false);
    tilesCanClick = tiles;
    tilesTutorial.clear();
    guidedPicks_ = 0;
    GetTilesTutorial();
    nextTile = 0;
    countTileTutorialGroup = 0;
    if (tilesTutorial.empty()) {
        // The deal gives free places whole threes, so only a layout with fewer than three free places gets
        // here: nothing to point at, and a guide that never ends would hold the clock for good.
        log().Warning(
            "[TutorialManager] no three equal free tiles to guide; the first level plays unguided.");
        EndTutorial();
        return;
    }
    RefeshTileTutorial();
    isUpdate = true;
    MoveHand();
    if (GameObject* hand = handPosition.get()) hand->SetActive(true);
    TraceStep();
}

void TutorialManager::GetTilesTutorial() {
    int run = 1;
    int groups = 0;
    for (std::size_t j = 0; j + 1 < tilesCanClick.size(); ++j) {
        TileObj* tile = tilesCanClick[j];
        TileObj* after = tilesCanClick[j + 1];
        if (!tile || !after) continue;
        // The last tile of a triple already taken: it must not begin another (run keeps its value).
        if (tile->IsPlayingAnimation) continue;
        if (tile->GetID() != after->GetID()) {
            run = 1;
            continue;
        }
        if (++run < 3) continue;
        std::vector<TileObj*> triple{tilesCanClick[j - 1], tile, after};
        for (TileObj* t : triple) t->IsPlayingAnimation = true;
        tilesTutorial.push_back(std::move(triple));
        if (++groups >= kMaxGroups) break;
        run = 1;
    }
}

void TutorialManager::RefeshTileTutorial() {
    if (!IsGuiding()) return;
    if (PlayingManager* playing = PlayingManager::Instance(scene())) {
        for (TileObj* tile : playing->GetTilesOnLevel()) {
            tile->SetTileCanClick(false);
            tile->VisibleFadeObj(true);
        }
    }
    if (TileObj* current = CurrentTile()) {
        current->VisibleFadeObj(false);
        current->SetTileCanClick(true);
    }
}

void TutorialManager::NextTutorial() {
    // A pick before the guide began (it starts a second after the deal) or after it ended moves nothing.
    if (!IsGuiding()) return;
    isUpdate = false;  // from now on the hand jumps from tile to tile
    ++guidedPicks_;
    ++nextTile;
    if (nextTile >=
        static_cast<int>(tilesTutorial[static_cast<std::size_t>(countTileTutorialGroup)].size())) {
        nextTile = 0;
        ++countTileTutorialGroup;
        if (countTileTutorialGroup >= static_cast<int>(tilesTutorial.size())) {
            EndTutorial();
            return;
        }
    }
    RefeshTileTutorial();
    MoveHand();
    TraceStep();
}

void TutorialManager::EndTutorial() {
    if (GameObject* hand = handPosition.get()) hand->SetActive(false);
    tilesTutorial.clear();
    isUpdate = false;
    if (PlayingManager* playing = PlayingManager::Instance(scene()))
        for (TileObj* tile : playing->GetTilesOnLevel()) tile->TileCanClick();
    ShowBoosterButtons(true);
    if (GameManager* game = GameManager::Instance(scene())) {
        game->GetDataInGame().tutorial = false;
        // The clock held still for the guide; the rest of the level is played against it. The top layer's
        // glide, which starts it on every other level, came while the flag was still set.
        game->CountTimePlayGame(true);
        game->IsActiveButton = true;
        game->SaveData();
    }
    TraceEvent(scene(), "tutorial_done", {{"picks", guidedPicks_}});
}

void TutorialManager::GoHome() {
    // The next level set up while the flag is still set starts the guide afresh, on its own tiles.
    if (GameObject* hand = handPosition.get()) hand->SetActive(false);
    tilesTutorial.clear();
    isUpdate = false;
}

void TutorialManager::Update() {
    if (isUpdate) MoveHand();
}

void TutorialManager::MoveHand() {
    GameObject* hand = handPosition.get();
    const TileObj* tile = CurrentTile();
    if (!hand || !tile) return;
    hand->SetPosition(tile->gameObject()->position() + handOffset);
}

void TutorialManager::TraceStep() const {
    const TileObj* tile = CurrentTile();
    TraceEvent(scene(), "tutorial_step", {{"step", guidedPicks_}, {"face", tile ? tile->GetID() : -1}});
}

}  // namespace tritile
