#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "board/TileObj.h"
#include "display/DeviceScreenChanged.h"
#include "runtime/ui/Canvas.h"
#include "ui/screens/AdjustActionRectTransformChanged.h"

using namespace tritile;
using namespace tritile::test;

namespace {

int ActiveTiles(const AssetManager& assets) {
    int active = 0;
    for (const TileObj* tile : assets.tiles) active += tile->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

}  // namespace

// Whichever screen the player leaves the board for, the board is cleared and the trays are put away.
TEST(GameScreen, LeavingByAnyRouteResetsTheBoard) {
    for (const char* route : {"menu", "levels", "calendar"}) {
        SCOPED_TRACE(route);
        ScreensFixture f;
        f.menu->OnEventPlay();
        f.Advance(1.f);
        ASSERT_EQ(ActiveTiles(*f.assets), 3);
        ASSERT_FALSE(f.playing->tilesCanClick.empty());
        f.playing->countTileClick = 2;
        f.trayNormal->SetActive(true);
        f.trayDaily->SetActive(true);

        f.screens->Show(route);
        EXPECT_EQ(ActiveTiles(*f.assets), 0);
        EXPECT_TRUE(f.playing->tilesCanClick.empty());
        EXPECT_EQ(f.playing->countTileClick, 0);
        EXPECT_FALSE(f.trayNormal->activeSelf());
        EXPECT_FALSE(f.trayDaily->activeSelf());
    }
}

// The device back key on the board screen: nothing during the tutorial or a board animation; otherwise it
// closes the top popup, or opens the settings.
TEST(GameScreen, BackKeyWaitsForTheTutorialAndAnimationsThenTogglesTheSettings) {
    struct Case {
        const char* name;
        bool tutorial, animating, settingOpen;
        bool settingOpenAfter;
    };
    for (const Case c :
         {Case{"tutorial", true, false, false, false}, Case{"tutorial, open", true, false, true, true},
          Case{"animation", false, true, false, false}, Case{"play", false, false, false, true},
          Case{"play, open", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        ScreensFixture f;
        f.screens->Show("game");
        if (c.settingOpen) f.Open("setting");
        f.game->dataInGame.tutorial = c.tutorial;
        f.game->IsPlayingAnimation = c.animating;
        f.PressBack();
        f.Advance(0.5f);
        EXPECT_EQ(f.Shown("setting"), c.settingOpenAfter);
        EXPECT_EQ(f.Current(), "game");
    }
}

// A game built without the settings popup has nothing to pause in: the back key leaves the board for the
// menu, as the settings' home button does, and reports no missing popup.
TEST(GameScreen, BackKeyGoesHomeWhenThereAreNoSettings) {
    ScreensFixture f;
    std::erase_if(f.popups->popupInfos, [](const PopupInfo& info) { return info.popupId == "setting"; });
    int wentHome = 0;
    f.game->ReturnHome.Subscribe([&] { ++wentHome; });
    f.screens->Show("game");
    f.lines.Clear();
    f.PressBack();
    EXPECT_EQ(f.Current(), "menu");
    EXPECT_EQ(wentHome, 1);
    EXPECT_FALSE(f.lines.Contains("does not exist"));
}

TEST(GameScreen, TrayHoldersFollowTheInterfaceAnchor) {
    ScreensFixture f;
    GameObject* anchor = f.gameScreen->gameObject()->CreateUIChild("Place Block");
    anchor->rect()->anchoredPosition = {40, -300};
    f.gameScreen->placeBlockUI = anchor;
    f.gameScreen->range = {0, 0.5f, 0};
    f.Frame();
    const Vec3 expected = anchor->position() + Vec3{0, 0.5f, 0};
    EXPECT_EQ(f.trayNormal->position(), expected);
    EXPECT_EQ(f.trayDaily->position(), expected);
}

TEST(GameScreen, WithoutAnAnchorTheHoldersStayPut) {
    ScreensFixture f;
    f.trayNormal->SetPosition({1, 2, 0});
    f.Frame();
    EXPECT_EQ(f.trayNormal->position(), (Vec3{1, 2, 0}));
}

// The watcher reports once at start and then once per burst of screen changes, when the width has stayed put
// for ten of the screen watcher's notifications; a new size restarts the count even when the width is kept.
TEST(AdjustActionRectTransformChanged, ReportsOncePerBurstOnceTheWidthHasSettled) {
    Scene scene;
    scene.SetScreenSize({1080, 1920});
    scene.CreateObject("Screen Watcher")->AddComponent<DeviceScreenChanged>();
    GameObject* root = scene.CreateUIObject("Root");
    root->AddComponent<Canvas>();
    GameObject* watched = root->CreateUIChild("Watched");
    watched->rect()->Stretch();
    auto* watcher = watched->AddComponent<AdjustActionRectTransformChanged>();
    std::vector<std::int64_t> reports;
    watcher->SetAction([&] { reports.push_back(scene.time().frameCount); });

    for (int frame = 1; frame <= 300; ++frame) {
        if (frame == 5) scene.SetScreenSize({900, 1920});
        if (frame == 7) scene.SetScreenSize({800, 1920});   // the same burst: the count starts again
        if (frame == 30) scene.SetScreenSize({800, 1600});  // the height alone
        scene.Step(1 / 60.f);
    }
    // The canvas takes a new width at the end of its frame, so the width first differs a frame later.
    EXPECT_EQ(reports, (std::vector<std::int64_t>{1, 18, 39}));
}
