/*
 * Makes the board screen as a stretched, empty object and wires its parts: the screen component,
 * the rect adjuster beside it, the tray anchor and the two tray holders.
 */
#include "app/screens/GameScreenLayout.h"

#include "app/screens/LayoutKit.h"
#include "runtime/core/Scene.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"
#include "ui/screens/GameScreen.h"

namespace tritile {

GameScreen* BuildGameScreen(Scene& /*scene*/, GameObject& parent, GameObject* trayNormal,
                            GameObject* trayDaily, bool followAnchor) {
    GameObject* object = Stretched(parent, "Game Screen");
    auto* screen = object->AddComponent<GameScreen>();
    screen->id = "game";
    screen->showTransition.animationDuration = screen->hideTransition.animationDuration = 0.25f;
    screen->adjustActionRect = object->AddComponent<AdjustActionRectTransformChanged>();
    // Above the banner and the boosters, where the tray waits for picks.
    GameObject* anchor = Node(*object, "Place Block", {0.5f, 0}, {900, 150}, {0, 420});
    // Without followAnchor the anchor node still exists, but the screen is not told of it; the
    // tray holders are passed on either way.
    if (followAnchor) screen->placeBlockUI = anchor;
    screen->placeBlockLevelNormal = trayNormal;
    screen->placeBlockDaily = trayDaily;
    return screen;
}

}  // namespace tritile
