/*
 * Builds the four screens and the header pieces, then, in a separate step, adds the screens to a
 * manager. PlayScreens carries the pointers from one step to the other.
 */
#include "app/screens/PlayScreens.h"

#include "app/screens/GameScreenLayout.h"
#include "app/screens/HeaderPieces.h"
#include "app/screens/LevelScreenLayout.h"
#include "app/screens/LoadingScreenLayout.h"
#include "app/screens/MenuScreenLayout.h"
#include "ui/ScreenManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/LevelScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MenuScreen.h"

namespace tritile {

// The screens node must not be null, while the header may be. The header pieces come last because
// they need the finished menu.
PlayScreens BuildPlayScreens(Scene& scene, const PlayScreensPlace& place, GameManager& game) {
    PlayScreens built;
    built.loading = BuildLoadingScreen(scene, *place.screens);
    built.menu = BuildMenuScreen(scene, *place.screens);
    built.game = BuildGameScreen(scene, *place.screens, place.trayNormal, place.trayDaily);
    built.levels = BuildLevelScreen(scene, *place.screens);
    if (place.header) BuildHeaderPieces(scene, *place.header, game, *built.menu);
    return built;
}

// Null entries are skipped, so a partly filled set works; without a menu the manager's home id
// stays as it was.
void RegisterPlayScreens(ScreenManager& manager, const PlayScreens& screens) {
    for (Screen* screen : {static_cast<Screen*>(screens.menu), static_cast<Screen*>(screens.loading),
                           static_cast<Screen*>(screens.game), static_cast<Screen*>(screens.levels)})
        if (screen) manager.screens.emplace_back(screen);
    if (screens.menu) manager.homeScreenId = screens.menu->id;
}

}  // namespace tritile
