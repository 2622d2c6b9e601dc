// The boosters' board work: undo, hint and shuffle. The buttons and their payment live with BoosterManager.
#include <algorithm>
#include <string>

#include "board/BoosterButtons.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "ui/Timer.h"

namespace tritile {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// A board tile that has left or is leaving.
bool Gone(const TileObj* tile) {
    return !tile || tile->IsCompleted || tile->IsPlayingAnimation;
}

// A tray tile that is not on its way out with a match.
bool Staying(const TileObj* tile) {
    return tile && !tile->IsPlayingAnimation;
}

}  // namespace

void PlayingManager::ShowBoosterButtons(bool visible) const {
    if (auto* boosters = RegisteredInterface<BoosterButtons>(scene())) boosters->VisibleButtons(visible);
}

bool PlayingManager::BoosterUndo(bool secondChance) {
    // A player's undo stops the undone tile where it is; every other running tween (a triple shrinking away,
    // tiles still gliding in) is left to finish, or the triple would stay in the tray half gone.
    timeNoClickTile = Now();
    // A tile of a match already made is on its way out: the rightmost tile that stays is taken back.
    int s = static_cast<int>(tilesSelected.size()) - 1;
    while (s >= 0 && !Staying(tilesSelected[static_cast<std::size_t>(s)])) --s;
    if (s < 0) return false;
    TileObj* tile = tilesSelected[static_cast<std::size_t>(s)];
    if (!secondChance) scene().tweener().Cancel(*tile->gameObject());
    tile->SetSelected(s, true);
    if (GameObject* board = tileContainer.get()) tile->gameObject()->SetParent(board, true);
    --tileSelectCount;
    tilesOnLevel.push_back(tile);
    tilesSelected.erase(tilesSelected.begin() + s);
    return true;
}

bool PlayingManager::BoosterHint(bool useAllTileInGame) {
    timeNoClickTile = Now() + kNoRefitHint;
    std::vector<int> pairs, singles;
    std::vector<const TileObj*> live;
    for (const TileObj* tile : tilesSelected)
        if (Staying(tile)) live.push_back(tile);
    for (std::size_t i = 0; i < live.size();) {
        if (i + 1 < live.size() && live[i]->GetID() == live[i + 1]->GetID()) {
            pairs.push_back(live[i]->GetID());
            i += 2;
        } else {
            singles.push_back(live[i]->GetID());
            i += 1;
        }
    }
    if (static_cast<int>(singles.size()) >= maxSlotCheck - 1) {
        // Two more tiles of any single would fill the tray before they complete it.
        log().Warning("Not Found Hint When Tile Select Count = 1");
        return false;
    }
    std::vector<TileObj*> candidates = useAllTileInGame ? tilesOnLevel : tilesCanClick;
    std::erase_if(candidates, [](const TileObj* tile) { return Gone(tile) || tile->TileOnBoxSelected; });
    log().Info("Result Booster Hint " + std::to_string(pairs.size()) + "__" + std::to_string(singles.size()));
    auto firstOf = [&candidates](int face, std::size_t from = 0) -> std::size_t {
        for (std::size_t i = from; i < candidates.size(); ++i)
            if (candidates[i]->GetID() == face) return i;
        return candidates.size();
    };

    if (!pairs.empty()) {
        for (const int face : pairs) {
            const std::size_t at = firstOf(face);
            if (at == candidates.size()) continue;
            log().Info(std::string("twoTileSameID ") + Flag(useAllTileInGame) + "__" + std::to_string(face));
            StartRoutine(SelectTileHint({candidates[at]}, {0}));
            return true;
        }
    } else {
        for (const int face : singles) {
            std::vector<TileObj*> found;
            for (std::size_t at = firstOf(face); at < candidates.size() && found.size() < 2;
                 at = firstOf(face, at + 1))
                found.push_back(candidates[at]);
            log().Info(std::string("One Same Tile ID ") + Flag(useAllTileInGame) + "__" +
                       std::to_string(face) + "__" + std::to_string(found.size()) + "__" +
                       Flag(found.size() > 1));
            if (found.size() == 2) {
                StartRoutine(SelectTileHint(found, {0, 1}));
                return true;
            }
        }
    }

    // A triple on the board: the first face, in candidate order, with three tiles.
    std::vector<TileObj*> rest = candidates;
    while (!rest.empty()) {
        const int face = rest.front()->GetID();
        std::vector<TileObj*> same;
        for (TileObj* tile : rest)
            if (tile->GetID() == face) same.push_back(tile);
        if (same.size() >= 3) {
            same.resize(3);
            log().Info(std::string("No Tile In Select Box ") + Flag(useAllTileInGame) + "__" +
                       std::to_string(face) + "__3");
            StartRoutine(SelectTileHint(same, {0, 1, 2}));
            return true;
        }
        std::erase_if(rest, [face](const TileObj* tile) { return tile->GetID() == face; });
    }
    if (!useAllTileInGame) return BoosterHint(true);
    log().Warning("Not Found Hint All Case");
    return false;
}

Routine PlayingManager::SelectTileHint(std::vector<TileObj*> tiles, std::vector<int> tilesPositon) {
    hintPicking = true;
    for (const int index : tilesPositon) {
        co_await Wait(kHintPickInterval);
        if (index >= 0 && index < static_cast<int>(tiles.size()))
            SetSelectedTile(tiles[static_cast<std::size_t>(index)], true);
    }
    co_await Wait(kHintButtonsBack);
    hintPicking = false;
    ShowBoosterButtons(true);
}

void PlayingManager::Shuffle() {
    BoardHub* game = Game();
    const int layers = game ? game->MaxLayerInGame : 0;
    shuffleEntering = true;
    Timer::Schedule(*this, static_cast<float>(layers) * kButtonsPerLayer, [this] {
        shuffleEntering = false;
        ShowBoosterButtons(true);
    });
    timeNoClickTile = Now() + kNoRefitHint;
    // Taps wait for the re-entry: the top layer's first piece gives them back (the caller clears
    // IsActiveButton for that).
    if (game) game->IsPlayingAnimation = true;
    for (TileObj* tile : tilesOnLevel) {
        if (Gone(tile) || tile->TileOnBoxSelected) continue;
        if (auto* c = tile->collider.get()) c->SetEnabled(false);
        // A piece still coming in with the level's deal would start the level again on arrival, handing
        // taps and buttons back while the others re-enter.
        tile->StopEntry();
        scene().tweener().Move(*tile->gameObject(), tile->beginPosition, kShuffleGlide).OnComplete([tile] {
            tile->SetBeginPosition();
        });
    }
    Timer::Schedule(*this, kShuffleDeal, [this] { DealShuffledFaces(); });
}

void PlayingManager::DealShuffledFaces() {
    std::vector<TileObj*> pool;
    for (TileObj* tile : tilesOnLevel)
        if (!Gone(tile) && !tile->TileOnBoxSelected) pool.push_back(tile);
    // Each tray group first gets what completes it: a pair one tile, a single two.
    std::size_t used = 0;
    for (std::size_t i = 0; i < tilesSelected.size() && used < pool.size();) {
        const TileObj* tile = tilesSelected[i];
        if (!tile) {
            ++i;
            continue;
        }
        const int id = 3 * static_cast<int>(i);
        const TileObj* next = i + 1 < tilesSelected.size() ? tilesSelected[i + 1] : nullptr;
        // The piece keeps its glide: a reset would stop it and leave it out of sight.
        if (next && next->GetID() == tile->GetID()) {
            pool[used++]->SetUp(id, tile->GetTileData(), false);
            i += 2;
        } else {
            pool[used++]->SetUp(id + 1, tile->GetTileData(), false);
            if (used < pool.size()) pool[used++]->SetUp(id + 2, tile->GetTileData(), false);
            i += 1;
        }
    }
    pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(used));
    std::vector<TileData> faces = tilesDataGame;
    int id = 2;
    for (std::size_t run = 0; run + 3 <= pool.size() && !tilesDataGame.empty(); run += 3, id += 9) {
        if (faces.empty()) faces = tilesDataGame;
        const int pick = scene().random().Range(0, static_cast<int>(faces.size()));
        const TileData face = faces[static_cast<std::size_t>(pick)];
        for (int j = 0; j < 3; ++j) pool[run + static_cast<std::size_t>(j)]->SetUp(id - 2 + j, face, false);
        faces.erase(faces.begin() + pick);
    }
    for (TileObj* tile : tilesOnLevel) tile->TileCanClick();
}

}  // namespace tritile
