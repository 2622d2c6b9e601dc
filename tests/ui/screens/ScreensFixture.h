#pragma once
// The menu and the board screen as the game wires them, headless: the hub over an in-memory save and a few
// small campaign levels, the board with its tile pool and tray holders, seven header pieces, the screen
// manager with the menu as home, plain stand-ins for the level select and the calendar, and a popup manager
// whose "setting" popup the back key may close and whose "locked" one it may not.
#include <string>
#include <vector>

#include "../TestPopup.h"
#include "LayoutText.h"
#include "TestServices.h"
#include "board/PlayingManager.h"
#include "game/AssetManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Scene.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/MenuScreen.h"

namespace tritile::test {

struct ScreensFixture : TestServices {
    static constexpr float kFrame = 1 / 60.f;

    explicit ScreensFixture(int lastLevel = 0, int levels = 8) {
        scene.log().SetSink(lines.AsSink());
        AddLevels(levels);
        ProvideTo(scene);

        scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        game->dataInGame.lastLevel = lastLevel;
        game->dataInGame.tutorial = false;
        GameObject* header = scene.CreateUIObject("Header");
        for (int i = 0; i < 7; ++i)
            game->headerObjs.emplace_back(header->CreateUIChild("Piece" + std::to_string(i)));

        GameObject* pool = scene.CreateObject("Tiles");
        assets = scene.CreateObject("AssetManager")->AddComponent<AssetManager>();
        assets->tilesContainer = pool;
        GameObject* board = scene.CreateObject("Board");
        trayNormal = scene.CreateObject("Tray Normal");
        trayDaily = scene.CreateObject("Tray Daily");
        playing = scene.CreateObject("PlayingManager")->AddComponent<PlayingManager>();
        playing->tileContainer = board;
        playing->tileSelectedContainer = trayNormal;
        for (int i = 0; i < 6; ++i)
            playing->tilesPointSelectNormal.emplace_back(trayNormal->CreateChild("Slot"));
        for (int i = 0; i < 5; ++i)
            playing->tilesPointSelectDaily.emplace_back(trayDaily->CreateChild("Slot"));

        GameObject* popupRoot = scene.CreateUIObject("Popups");
        popupRoot->rect()->sizeDelta = {1080, 1920};
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        for (const char* id : {"setting", "locked"})
            popups->popupInfos.push_back({id, TestPopup::Make(*popupRoot, id)});
        static_cast<TestPopup*>(popups->GetPopupById("locked"))->canBackClosePopup = false;

        GameObject* screenRoot = scene.CreateUIObject("Screens");
        screenRoot->rect()->sizeDelta = {1080, 1920};
        screens = scene.CreateObject("ScreenManager")->AddComponent<ScreenManager>();
        screens->homeScreenId = "menu";
        menu = Add<MenuScreen>(*screenRoot, "menu");
        lock = menu->gameObject()->CreateUIChild("Lock");
        menu->dailyChallengeLockedObj = lock;
        gameScreen = Add<GameScreen>(*screenRoot, "game");
        gameScreen->placeBlockLevelNormal = trayNormal;
        gameScreen->placeBlockDaily = trayDaily;
        Add<Screen>(*screenRoot, "levels");
        Add<Screen>(*screenRoot, "calendar");
        Frame();
    }

    template <class S>
    S* Add(GameObject& root, const std::string& id) {
        GameObject* object = root.CreateUIChild(id);
        object->rect()->Stretch();
        auto* screen = object->AddComponent<S>();
        screen->id = id;
        screen->showTransition.animate = screen->hideTransition.animate = false;
        screens->screens.emplace_back(screen);
        return screen;
    }

    void Frame() {
        scene.Step(kFrame);
        scene.input().BeginFrame();
    }
    void Advance(float seconds) { scene.Advance(seconds, kFrame); }
    void PressBack() {
        scene.input().BackKey();
        Frame();
    }
    // Opens a popup and waits for its entrance to end, so that it may be closed.
    void Open(const std::string& id) {
        popups->Show(id);
        Advance(0.5f);
    }
    bool Shown(const std::string& popupId) const { return popups->GetPopupById(popupId)->isShowing; }
    std::string Current() const { return screens->CurrentScreenId(); }
    std::vector<int> VisibleHeader() const {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(game->headerObjs.size()); ++i)
            if (game->headerObjs[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        return shown;
    }

    LogCapture lines;  // declared first so that it outlives the scene's teardown
    Scene scene;
    GameManager* game = nullptr;
    AssetManager* assets = nullptr;
    PlayingManager* playing = nullptr;
    GameObject* trayNormal = nullptr;
    GameObject* trayDaily = nullptr;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    MenuScreen* menu = nullptr;
    GameObject* lock = nullptr;
    GameScreen* gameScreen = nullptr;
};

}  // namespace tritile::test
