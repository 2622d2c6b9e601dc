// The game's notice as a player meets it on the shipped layout: a level that cannot be opened, told in the
// player's language on the screen they are taken back to.
#include <gtest/gtest.h>

#include <string>

#include "WholeGame.h"
#include "app/TrayVisual.h"
#include "board/PlayingManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/core/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/Toast.h"
#include "ui/screens/MenuScreen.h"

using namespace tritile;
using test::WholeGame;

// Each language gets a game of its own, started on the menu with a record that names the language.
// The expected texts are literals rather than reads of the game's language table, so a missing or
// swapped translation fails here.
TEST(NoticeScenario, ARefusedLevelIsToldOnTheMenuInThePlayersLanguage) {
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {0, "This level could not be opened"},
        {1, "Dieses Level konnte nicht geöffnet werden"},
        {4, "Не удалось открыть этот уровень"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language number is spliced into the seeded record: the last case starts from
        // {"tutorial":false,"currentLanguage":4}.
        WholeGame game(
            1, {}, false,
            {{"DataInGame", R"({"tutorial":false,"currentLanguage":)" + std::to_string(c.language) + "}"}});
        game.Wait(1.5f);
        ScreenManager* screens = ScreenManager::Instance(game.scene);
        ASSERT_EQ(screens->CurrentScreenId(), "menu");
        Toast* notice = Toast::Instance(game.scene);
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->IsShowing());
        // The level is broken only once the menu is up and the notice is known to be hidden, so
        // what shows later comes from the press on Play.
        game.BreakLevelOne();

        game.scene.FindComponent<MenuScreen>()->OnEventPlay();
        game.Wait(1);
        EXPECT_EQ(screens->CurrentScreenId(), "menu");
        EXPECT_TRUE(notice->IsShowing());
        EXPECT_EQ(notice->label->text, c.text);
        // With the second already waited, the notice has five seconds from the press to disappear.
        game.Wait(4);
        EXPECT_FALSE(notice->IsShowing()) << "it goes by itself";
    }
}

TEST(NoticeScenario, AFailedSaveIsToldInThePlayersLanguage) {
    WholeGame game(1, {}, false, {{"DataInGame", R"({"tutorial":false,"currentLanguage":2})"}});
    game.Wait(1.5f);
    // The store fills up after the start, so the save on pause is the write that meets it. No wait
    // follows: the notice has to be showing as soon as the pause has been raised.
    game.store.full = true;
    game.app.RaisePause(true);  // a save point
    const Toast* notice = Toast::Instance(game.scene);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->label->text, "Sauvegarde impossible – nouvel essai plus tard");
}

// The notice lies over the board for a moment; the tray and the header stay in view on every screen shape.
TEST(NoticeScenario, OnEveryScreenShapeTheNoticeLeavesTheTrayAndTheHeaderClear) {
    for (const Vec2 size : {Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        WholeGame game(1);
        game.scene.SetScreenSize(size);
        ASSERT_TRUE(game.PlayUntil(
            [&] { return ScreenManager::Instance(game.scene)->CurrentScreenId() == "game"; }, 10));
        game.PlayFor(1);
        Toast* notice = Toast::Instance(game.scene);
        notice->Show("a notice");
        // One frame passes with the notice on display before its bounds are read.
        game.scene.Step(1 / 60.f);
        const Rect shown = Canvas::Of(*notice->panel.get())->ScreenBounds(*notice->panel.get());

        const Camera* camera = game.scene.FindComponent<Camera>();
        ASSERT_NE(camera, nullptr);
        const auto& slots = PlayingManager::Instance(game.scene)->tilesPointSelectNormal;
        ASSERT_FALSE(slots.empty());
        // Slot positions are centres, so the tray's box is widened by 0.6 of a pitch on every
        // side, a little more than half a slot. With a pitch of 100 pixels and end slots at x 200
        // and 800, it runs from 140 to 860 and is 120 high. This takes the slots to lie in one row
        // from left to right.
        const float half = TrayVisual::kSlotPitch * camera->PixelsPerUnit() * 0.6f;
        const Vec2 first = camera->WorldToScreenPoint(slots.front()->position());
        const Vec2 last = camera->WorldToScreenPoint(slots.back()->position());
        const Rect tray{first.x - half, first.y - half, last.x - first.x + 2 * half, 2 * half};
        EXPECT_FALSE(shown.Overlaps(tray)) << "the notice lies over the tray";

        for (const Ref<GameObject>& piece : GameManager::Instance(game.scene)->headerObjs) {
            // A header piece that is unset or inactive covers nothing on screen, so it is passed
            // over.
            if (!piece || !piece->activeInHierarchy()) continue;
            EXPECT_FALSE(shown.Overlaps(Canvas::Of(*piece.get())->ScreenBounds(*piece.get())))
                << "over " << piece->name;
        }
    }
}
