#pragma once
// The second step of a run: the scene with the services provided, its layers, and the game's layout (or the
// demo) with what this run adds to it: the session that starts the named level and reports results, the bot,
// the trace. Its objects leave before the layers they draw on and the services they use.
#include <functional>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "app/PlaySession.h"
#include "app/ProgramServices.h"
#include "app/TourGuide.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Scene.h"
#include "runtime/platform/AdProvider.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/WorldLayer.h"
#include "runtime/ui/Canvas.h"

namespace tritile {

struct RunScene {
    std::unique_ptr<AdProvider> noAds;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<LayerStack> layers;
    std::unique_ptr<WorldLayer> world;
    PlaySession* session = nullptr;
    std::unique_ptr<AutoPlayer> bot;
    std::unique_ptr<TourGuide> tour;
    Ref<Canvas> interfaceRoot;  // whose scale the panel corners follow
    bool sessionDone = false;
    std::string pendingShot;  // a picture the session asked for, saved after this frame

    RunScene() = default;
    RunScene(const RunScene&) = delete;
    RunScene& operator=(const RunScene&) = delete;
    ~RunScene();

    // Builds it all; on a fault prints why and returns the exit status (1 for SDL, 2 for a level that does
    // not exist or a trace that cannot be written).
    std::optional<int> Build(ProgramServices& services);
};

}  // namespace tritile
