// The built layouts wired to their screens and popup: buttons reach their handlers, the lock is the menu's,
// the header pieces sit at their indices, and the result popup's clips play and fire as the game needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutText.h"
#include "TestServices.h"
#include "app/screens/PlayScreens.h"
#include "app/screens/ResultPopupLayout.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "popups/BoxGift.h"
#include "popups/ResultPopup.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/AnimationPlayer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/ParticleBurst.h"
#include "runtime/ui/Text.h"
#include "ui/PopupFrame.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/MenuScreen.h"

using namespace tritile;
using namespace tritile::test;

namespace {

constexpr float kFrame = 1 / 60.f;

// The layouts over the real hub, headless and without fonts: tiles go blank, labels are not measured.
struct Wired : TestServices {
    // The save state is set before the layouts are built and before the first frame, so the menu
    // comes up already matching lastLevel. Levels count from 0 here: lastLevel 6 means six levels
    // are won and the one with id 6 is next.
    explicit Wired(int lastLevel = 0) {
        scene.log().SetSink(lines.AsSink());
        AddLevels(12);
        ProvideTo(scene);
        scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        game->dataInGame.lastLevel = lastLevel;
        game->dataInGame.tutorial = false;

        GameObject* root = scene.CreateUIObject("Interface");
        root->rect()->sizeDelta = {1080, 1920};
        GameObject* screenLayer = root->CreateUIChild("Screens");
        screenLayer->rect()->Stretch();
        GameObject* header = root->CreateUIChild("Header");
        header->rect()->Stretch();
        GameObject* popupLayer = root->CreateUIChild("Popups");
        popupLayer->rect()->Stretch();
        trayNormal = scene.CreateObject("Tray Normal");
        trayDaily = scene.CreateObject("Tray Daily");

        built = BuildPlayScreens(scene, {screenLayer, header, trayNormal, trayDaily}, *game);
        screens = scene.CreateObject("ScreenManager")->AddComponent<ScreenManager>();
        RegisterPlayScreens(*screens, built);
        // Bare screens under the two ids that the menu can lead to but that are not built here.
        // They carry no logic of their own, so a test has to do by hand what the real screens
        // would do, such as showing their header pieces.
        for (const char* id : {"calendar", "levels"}) {
            auto* stand = screenLayer->CreateUIChild(id)->AddComponent<Screen>();
            stand->id = id;
            screens->screens.emplace_back(stand);
        }
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        result = BuildResultPopup(scene, *popupLayer);
        popups->popupInfos.push_back({"result", result});
        popups->popupInfos.push_back(
            {"setting", PopupFrame::Create<Popup>(*popupLayer, "Settings", {800, 900})});
        // One step runs before a test looks at anything; the first test then finds the menu on
        // display without having called Show.
        Frame();
    }

    void Frame() { scene.Step(kFrame); }
    void Advance(float seconds) { scene.Advance(seconds, kFrame); }
    // Looks a button up by the name of its object, not by its label, so renaming an object in a
    // layout breaks these tests even when the screen looks the same.
    Button& ButtonNamed(const std::string& name) const {
        GameObject* o = scene.FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<Button>();
    }
    bool Open(const std::string& popup) const { return popups->GetPopupById(popup)->isShowing; }
    // The outcome and the current level go into the game before the popup is shown. The level is a
    // fresh LevelData, so nothing of a level started earlier remains in it; the last number passed
    // to Show is the star count.
    void ShowResult(bool gameOver, int stars) {
        game->IsGameOver = gameOver;
        game->currentLevelData = std::make_shared<LevelData>();
        popups->Show("result", {20, 18, stars});
    }

    // Members are destroyed in reverse order, so the captured lines must stay declared above the
    // scene, whose log still writes to them during teardown.
    LogCapture lines;
    Scene scene;
    GameManager* game = nullptr;
    GameObject* trayNormal = nullptr;
    GameObject* trayDaily = nullptr;
    PlayScreens built;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    ResultPopup* result = nullptr;
};

}  // namespace

TEST(LayoutWiring, TheMenuIsHomeAndItsButtonsPlayOrOpenTheCalendar) {
    Wired w(6);
    EXPECT_EQ(w.screens->CurrentScreenId(), "menu");
    EXPECT_EQ(w.screens->HomeScreenId(), "menu");
    // The lock is set a moment after the menu shows, not at once, so a few frames must pass before
    // it can be checked or the button clicked.
    w.Advance(0.1f);
    EXPECT_FALSE(w.built.menu->dailyChallengeLockedObj->activeSelf());
    w.ButtonNamed("Daily Challenge").Click();
    EXPECT_EQ(w.screens->CurrentScreenId(), "calendar");

    w.game->ShowHeader({1, 5});  // as the calendar does
    w.ButtonNamed("Back").Click();
    EXPECT_EQ(w.screens->CurrentScreenId(), "menu");
    w.ButtonNamed("Play").Click();
    EXPECT_EQ(w.screens->CurrentScreenId(), "game");
    EXPECT_EQ(w.game->currentLevelData->id, 6);
}

TEST(LayoutWiring, TheLockedDailyChallengeButtonStaysOnTheMenu) {
    // One level short of the unlocking one: 5 + 1 = 6 is below 7, whereas the 6 used in the test
    // above gives 7 and opens the lock.
    Wired w(5);
    w.Advance(0.1f);
    EXPECT_TRUE(w.scene.FindObject("Locked")->activeSelf());
    w.ButtonNamed("Daily Challenge").Click();
    EXPECT_EQ(w.screens->CurrentScreenId(), "menu");
}

TEST(LayoutWiring, HeaderPiecesSitAtTheirIndicesAndOpenTheSettings) {
    Wired w;
    const auto& pieces = w.game->headerObjs;
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(pieces[1]->name, "Back");
    EXPECT_EQ(pieces[2]->name, "Settings");
    EXPECT_EQ(pieces[4]->name, "Pause");
    // One gold piece fills two indices, so the menu's list {2, 5} and the board's {0, 3, 4, 6}
    // both show it. Code that hides one index and shows the other is acting on the same object.
    EXPECT_EQ(pieces[5].get(), pieces[6].get());
    EXPECT_EQ(w.game->goldContainer.get(), pieces[5].get());
    EXPECT_TRUE(w.game->goldText->gameObject()->IsChildOf(*pieces[5].get()));
    struct Case {
        const char* button;
        std::vector<int> header;  // as the menu and the board screen show it
    };
    // Settings is piece 2 of the menu's header and Pause is piece 4 of the board's; both lead to
    // the same popup.
    for (const Case& c : {Case{"Settings", {2, 5}}, Case{"Pause", {0, 3, 4, 6}}}) {
        SCOPED_TRACE(c.button);
        w.game->ShowHeader(c.header);
        w.ButtonNamed(c.button).Click();
        EXPECT_TRUE(w.Open("setting"));
        // The entrance has to end before the popup may be closed, and the second wait lets it go
        // away, so that the next round does not find it still open.
        w.Advance(0.5f);
        w.popups->GetPopupById("setting")->Hide(false);
        w.Advance(0.5f);
    }
}

TEST(LayoutWiring, TheBoardScreenPutsTheTraysAwayWhenLeft) {
    Wired w;
    w.screens->Show("game");
    // Switched on by hand, so that the check below proves that leaving turned it off, whatever
    // entering the board screen did.
    w.trayNormal->SetActive(true);
    w.screens->Show("menu");
    EXPECT_FALSE(w.trayNormal->activeSelf());
    EXPECT_FALSE(w.trayDaily->activeSelf());
}

// A three-star win through the real clips: the stars land with their sparkles, the box invites a tap, the
// video opens it, the lid comes off with the burst, and the next showing brings the lid back.
TEST(LayoutWiring, TheResultPopupsClipsLandTheStarsAndOpenTheBox) {
    Wired w;
    // The video must be on offer before the popup opens, since the box is later opened through it.
    w.ads.SetRewardedReady(true);
    w.ShowResult(false, 3);
    EXPECT_TRUE(w.result->eff_win->gameObject()->activeSelf());
    EXPECT_GT(w.result->eff_win->aliveCount(), 0);
    w.Advance(1.3f);
    EXPECT_TRUE(w.result->starsEffect[0]->gameObject()->activeSelf());
    EXPECT_GT(w.result->starsEffect[0]->aliveCount(), 0);
    // Now 4.5 s after the showing (1.3 + 3.2): the stars are done and the box plays its waiting
    // clip.
    w.Advance(3.2f);
    BoxGift& box = *w.result->boxGift.get();
    EXPECT_TRUE(box.anim->IsPlaying(BoxGift::kGiftBox));

    w.ButtonNamed("Watch Video").Click();
    // Ends the video with the reward earned. The opening clip must start within this call, as no
    // frame is stepped before the next check.
    ASSERT_TRUE(w.ads.FinishRewarded(true));
    EXPECT_TRUE(box.anim->IsPlaying(BoxGift::kOpenBox));
    w.Advance(0.7f);
    EXPECT_TRUE(box.effReward->gameObject()->activeSelf());
    // rectTHeadOrigin marks where the lid rests, so the lid's flight is measured against it rather
    // than against a fixed number.
    EXPECT_GT(box.rectTHead->rect()->anchoredPosition.y, box.rectTHeadOrigin->rect()->anchoredPosition.y);
    EXPECT_EQ(box.rectTHead->GetComponent<CanvasGroup>()->alpha, 0);

    w.ButtonNamed("Home").Click();
    EXPECT_EQ(w.screens->CurrentScreenId(), "menu");
    w.Advance(0.5f);
    // A loss with no stars, shown without stepping a frame: the lid must be put back by the
    // showing itself, whatever the outcome, not by a clip that plays later.
    w.ShowResult(true, 0);
    EXPECT_EQ(box.rectTHead->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(box.rectTHead->rect()->anchoredPosition, box.rectTHeadOrigin->rect()->anchoredPosition);
}

TEST(LayoutWiring, NextStartsTheFurthestLevel) {
    Wired w(4);
    w.screens->Show("game");
    // ShowResult replaces the current level, so the id 4 found below comes from lastLevel and not
    // from the level just finished.
    w.ShowResult(false, 2);
    w.Advance(0.5f);
    w.ButtonNamed("Next").Click();
    EXPECT_EQ(w.game->currentLevelData->id, 4);
    w.Advance(0.5f);
    EXPECT_FALSE(w.result->gameObject()->activeSelf());
}
