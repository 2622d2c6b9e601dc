#include "app/AutoPlayer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "board/GridPosition.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/GameManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"

namespace tritile {

namespace {

// A player sees a tile's face while some quarter of it is not covered by the layer above.
bool Visible(const TileObj& tile) {
    const GridPosition* place = tile.TablePositionValue();
    if (!place) return false;
    bool covered[2][2] = {};
    for (const TileObj* above : tile.Top) {
        const GridPosition* a = above->TablePositionValue();
        if (!a) continue;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const int cx = place->X + dx, cy = place->Y + dy;
                if (cx >= a->X && cx <= a->X + 1 && cy >= a->Y && cy <= a->Y + 1) covered[dy][dx] = true;
            }
    }
    return !(covered[0][0] && covered[0][1] && covered[1][0] && covered[1][1]);
}

}  // namespace

TileObj* AutoPlayer::Choose(Scene& scene) {
    PlayingManager* playing = PlayingManager::Instance(scene);
    if (!playing) return nullptr;
    std::map<int, int> inTray;  // face -> tiles waiting in the tray
    int live = 0;
    for (const TileObj* t : playing->tilesSelected)
        if (t && !t->IsPlayingAnimation) ++inTray[t->GetID()], ++live;
    std::map<int, int> freeCount, seenCount;
    std::vector<TileObj*> free;
    for (TileObj* t : playing->tilesOnLevel) {
        if (t->IsCompleted || t->TileOnBoxSelected) continue;
        if (Visible(*t)) ++seenCount[t->GetID()];
        // A tile still gliding onto the board is not there yet to be tapped.
        const bool landed = Distance(t->gameObject()->position(), t->originPosition) < 0.01f;
        if (t->CanClick() && landed) free.push_back(t), ++freeCount[t->GetID()];
    }
    if (free.empty()) return nullptr;
    const int room = playing->maxSlotCheck - 1 - live;  // new tiles the tray takes without losing

    // Score each free tile: finishing a triple first, then faces already waiting, then faces with enough free
    // copies to finish; tiles that lie on others earn a little for what they uncover.
    TileObj* best = nullptr;
    double bestScore = -1e9;
    for (TileObj* t : free) {
        const int face = t->GetID(), waiting = inTray[face], freeSame = freeCount[face];
        double score = 0;
        if (waiting >= 2) {
            score = 1000;
        } else {
            const int needed = 3 - waiting;  // taps to finish this face
            if (freeSame >= needed && needed <= room + 1)
                score = 500 + 50 * waiting;
            else if (waiting == 1 && room >= 1)
                score = 200 + 20 * seenCount[face];
            else if (room >= 2)
                score = 100 + 10 * seenCount[face] + 5 * freeSame;
            else
                score = -100;  // would fill the tray
        }
        score += 3.0 * static_cast<double>(t->Bottom.size()) + 0.1 * t->GetLayer();
        if (score > bestScore) bestScore = score, best = t;
    }
    return best;
}

void AutoPlayer::Feed(Scene& scene, Input& input) {
    if (pressedAt_) {  // a tap is a press and, one frame later, a release on the same spot
        input.PointerUp(*pressedAt_);
        pressedAt_.reset();
        return;
    }
    const double now = static_cast<double>(scene.time().now) / kTicksPerSecond;
    if (now < nextTap_) return;
    GameManager* game = GameManager::Instance(scene);
    PlayingManager* playing = PlayingManager::Instance(scene);
    Camera* camera = scene.mainCamera();
    if (!game || !playing || !camera || game->IsPlayingAnimation || playing->IsGameOver) return;
    TileObj* tile = Choose(scene);
    if (!tile) return;
    const Vec2 at = camera->WorldToScreenPoint(tile->gameObject()->position());
    input.PointerMove(at);
    input.PointerDown(at);
    pressedAt_ = at;
    nextTap_ = now + tapInterval;
}

}  // namespace tritile
