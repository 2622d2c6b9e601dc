/*
 * Turns the board's state at the moment of the call into one trace event, without changing the
 * board.
 */
#include "board/PlayTrace.h"

#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "board/TileSameID.h"
#include "runtime/platform/EventTrace.h"

namespace tritile {

void TracePick(const PlayingManager& playing, const TileObj& tile) {
    const Scene& scene = playing.scene();
    // Without a trace service the tray's faces are not gathered at all.
    if (!scene.Service<EventTrace>()) return;
    const GridPosition* place = tile.TablePositionValue();
    // The size test comes first because an empty graph has no first or last place to compare with.
    const bool onBoard = place && playing.TPList.size() > 0 && place >= &playing.TPList[0] &&
                         place <= &playing.TPList[playing.TPList.size() - 1];
    // CompareTile runs only after this, so picking a 7 onto 4, 7, 7 records 4, 7, 7, 7.
    Json tray = Json::array();
    for (const TileObj* t : playing.tilesSelected)
        if (t) tray.push_back(t->GetID());
    TraceEvent(scene, "pick",
               {{"place", onBoard ? static_cast<long>(playing.TPList.IndexOf(*place)) : -1L},
                {"face", tile.GetID()},
                {"tray", std::move(tray)}});
}

void TraceMatch(const PlayingManager& playing, const TileSameID& match) {
    // CompareTile groups equal faces only, so the first tile speaks for all three.
    const int face = match.tileObjs.empty() || !match.tileObjs.front() ? -1 : match.tileObjs.front()->GetID();
    TraceEvent(playing.scene(), "match", {{"face", face}, {"combo", match.id}});
}

}  // namespace tritile
