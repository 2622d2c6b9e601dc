#include "app/GameEventTrace.h"

#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "common/GameMode.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/EventTrace.h"
#include "ui/ScreenManager.h"

namespace tritile {

// The handlers hold only the scene, which owns the managers that raise them; the sink is looked up each time,
// so a run without a trace (or one whose trace has gone) writes nothing.
void TraceGameEvents(Scene& scene) {
    if (ScreenManager* screens = ScreenManager::Instance(scene))
        screens->OnShowingScreen.AddListener([&scene](const std::string& id) {
            TraceEvent(scene, "screen", {{"id", id}});
        });
    GameManager* game = GameManager::Instance(scene);
    if (!game) return;
    game->StartLevel.Subscribe([&scene, game] {
        if (!scene.Service<EventTrace>()) return;
        Json faces = Json::array();  // per place of the board graph, in its order; -1 where none was dealt
        if (const PlayingManager* playing = PlayingManager::Instance(scene))
            for (const GridPosition& place : playing->TPList)
                faces.push_back(place.TileObj ? place.TileObj->GetID() : -1);
        TraceEvent(scene, "setup",
                   {{"mode", game->GetGameMode() == GameMode::DAILY ? "daily" : "normal"},
                    {"level", game->GetCurrentLevelData().id + 1},
                    {"faces", std::move(faces)}});
    });
    game->ResultRecorded.Subscribe([&scene, game](const std::array<int, 3>& data) {
        TraceEvent(scene, "result",
                   {{"won", !game->IsGameOver}, {"stars", data[2]}, {"time", data[0]}, {"best", data[1]}});
    });
}

}  // namespace tritile
