#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardOnScreen.h"
#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/TutorialManager.h"
#include "runtime/core/Physics2D.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/screens/MenuScreen.h"

using namespace tritile;
using namespace tritile::test;

TEST(BotScenario, TheBotWinsTheFirstLevelByTapsAndItsStatsAreStored) {
    WholeGame game(1);
    game.PlayFor(180);
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].rfind("level 1: won, 3 stars, ", 0), 0u) << game.lines[0];
    const std::string stats = game.store.Get("Level_1");
    EXPECT_EQ(stats.rfind("{\"star\":3,\"bestTime\":", 0), 0u) << stats;
    EXPECT_NE(stats.find(",\"isComplete\":true}"), std::string::npos) << stats;
    EXPECT_EQ(GameManager::Instance(game.scene)->GetDataInGame().lastLevel, 1);
}

// A fresh save's first start offers the daily bonus; the bot takes today's gift before it plays.
TEST(BotScenario, TheBotClaimsTheDailyBonusWhenOffered) {
    WholeGame game(1);
    const auto claimed = [&game] {
        const auto stored = FromJsonText<DataInGame>(game.store.Get("DataInGame"));
        return stored && stored->currentDailyBonus == 1 && stored->dayLogin == 15;
    };
    EXPECT_TRUE(game.PlayUntil(claimed, 5));
    EXPECT_TRUE(game.PlayUntil([&game] { return !PopupManager::Instance(game.scene)->IsPopupOpen(); }, 2));
    game.PlayFor(180);
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].rfind("level 1: won", 0), 0u) << game.lines[0];
}

// From a fresh save the first level is the guided one: the bot picks only the tile under the hand, the guide
// ends on its own, and the record's flag is stored cleared.
TEST(BotScenario, ANewPlayersFirstLevelIsGuidedAndTheBotFollowsTheHand) {
    WholeGame game(1);
    const auto* tutorial = game.scene.FindComponent<TutorialManager>();
    const auto* playing = PlayingManager::Instance(game.scene);
    ASSERT_NE(tutorial, nullptr);
    int guidedPicks = 0, otherPicks = 0;
    const TileObj* pointed = nullptr;
    std::vector<TileObj*> before;
    game.PlayUntil(
        [&] {
            for (const TileObj* tile : before)
                if (pointed && std::find(playing->tilesOnLevel.begin(), playing->tilesOnLevel.end(), tile) ==
                                   playing->tilesOnLevel.end())
                    ++(tile == pointed ? guidedPicks : otherPicks);
            before = playing->tilesOnLevel;
            pointed = tutorial->CurrentTile();
            return !game.lines.empty();
        },
        180);
    EXPECT_EQ(guidedPicks, 6) << "the first level's six free tiles are two threes";
    EXPECT_EQ(otherPicks, 0);
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_EQ(game.lines[0].rfind("level 1: won, 3 stars, ", 0), 0u) << game.lines[0];
    EXPECT_NE(game.store.Get("DataInGame").find(R"("tutorial":false)"), std::string::npos);
}

TEST(BotScenario, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        WholeGame game(3);
        game.PlayFor(600);
        run = game.lines;
    }
    EXPECT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0], runs[1]);
}

// A tile must stay at least as large as a fingertip (about 9 mm: 120 design units on a phone) on the largest
// level, and the whole board must be on screen. A tablet's canvas unit is half as large again in millimetres,
// so 100 units there are still more than a fingertip.
TEST(CameraAdjust, TheLargestLevelFitsWithFingerSizedTiles) {
    for (auto [screen, fingertip] : {std::pair{Vec2{1080, 1920}, 120.f}, std::pair{Vec2{1080, 2340}, 120.f},
                                     std::pair{Vec2{1536, 2048}, 100.f}}) {
        WholeGame game(1, 30);
        game.scene.SetScreenSize(screen);
        game.PlayFor(0.5f);
        EXPECT_GE(TileCanvasUnits(game.scene), fingertip) << screen.x << "x" << screen.y;
        const Camera* camera = game.scene.mainCamera();
        for (const GridPosition& place : PlayingManager::Instance(game.scene)->TPList) {
            const Vec2 at = camera->WorldToScreenPoint(place.position);
            EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)
                << screen.x << "x" << screen.y;
        }
    }
}

// From a fresh store: the menu, Play, a level won by taps, the result popup, Next, the second level, Home,
// quit; the record is found saved.
TEST(BotScenario, AFreshPlayerGoesFromTheMenuThroughTwoLevelsAndHome) {
    WholeGame game(2);
    game.PlayFor(0.05f);  // the first frames: the screen manager shows its home
    EXPECT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "menu");
    game.PlayFor(400);  // the bot presses Play, wins level 1, presses Next, wins level 2
    ASSERT_EQ(game.lines.size(), 2u);
    EXPECT_EQ(game.lines[1].rfind("level 2: won", 0), 0u) << game.lines[1];
    for (int i = 0; i < 300; ++i) game.scene.Step(1 / 60.f);  // the result popup settles
    EXPECT_EQ(PopupManager::Instance(game.scene)->LastPopupOpen(), "result");
    ASSERT_TRUE(game.TapButton("Home"));
    for (int i = 0; i < 60; ++i) game.scene.Step(1 / 60.f);
    EXPECT_EQ(ScreenManager::Instance(game.scene)->CurrentScreenId(), "menu");
    game.app.RaiseQuit();
    const auto saved = FromJsonText<DataInGame>(game.store.Get("DataInGame"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->lastLevel, 2);
    EXPECT_FALSE(game.store.Get("Level_1").empty());
    EXPECT_FALSE(game.store.Get("Level_2").empty());
}

// The markers of the time bar stand centred on their star times, as the player reads them.
TEST(GameLayout, StarMarkersStandOnTheirStarTimes) {
    WholeGame game(1);
    game.PlayFor(3);
    const GameManager* hub = GameManager::Instance(game.scene);
    ASSERT_EQ(hub->timeEarnStarInLevel.size(), 4u);
    ASSERT_EQ(hub->starsRect.size(), 3u);
    const GameObject& bar = *hub->progressTime->gameObject();
    const Canvas& canvas = *Canvas::Of(bar);
    const Rect barOnScreen = canvas.ScreenBounds(bar);
    const float t0 = static_cast<float>(hub->timeEarnStarInLevel[0]);
    for (int j = 0; j < 3; ++j) {
        const float time = static_cast<float>(hub->timeEarnStarInLevel[static_cast<std::size_t>(3 - j)]);
        const float expected = barOnScreen.x + barOnScreen.w * time / t0;
        const Rect marker = canvas.ScreenBounds(*hub->starsRect[static_cast<std::size_t>(j)].get());
        EXPECT_NEAR(marker.Center().x, expected, 0.5f) << "marker " << j;
    }
}

// A daily result leads back to the calendar, where a bot playing the campaign presses nothing: it leaves by
// the back key, which the calendar answers with the menu, and goes on with the campaign from there.
TEST(BotScenario, AfterADailyResultACampaignBotLeavesTheCalendarByTheBackKey) {
    WholeGame game(2);
    game.session->dailyLevel = 1;
    game.bot.onLine = [&game](const std::string& line) { game.lines.push_back(line); };
    game.PlayFor(300);
    ASSERT_EQ(game.lines.size(), 2u) << (game.lines.empty() ? "" : game.lines.back());
    EXPECT_EQ(game.lines[0].rfind("daily 1: won", 0), 0u) << game.lines[0];
    EXPECT_EQ(game.lines[1].rfind("level 1: won", 0), 0u) << game.lines[1];
    EXPECT_TRUE(game.log.Contains("Failse Win Game 1"));  // the calendar's answer to the back key
    EXPECT_FALSE(game.log.Contains("No Screen exists") || game.log.Contains("Could not find screen"));
}

// A level that brings no result within the session's budget is given up with a line and counts as played;
// the bot is asked to take the player home and the next level is played.
TEST(BotScenario, ALevelWithoutAResultIsGivenUpAndTheRunGoesOn) {
    WholeGame game(2, 30);
    game.session->frameBudget = 600;  // far too short for the largest level
    game.bot.onLine = [&game](const std::string& line) { game.lines.push_back(line); };
    game.session->onGaveUp = [&game] { game.bot.RequestMenu(); };
    game.PlayFor(300);
    ASSERT_EQ(game.lines.size(), 3u) << (game.lines.empty() ? "" : game.lines.back());
    EXPECT_EQ(game.lines[0], "level 30: given up after 600 frames");
    EXPECT_EQ(game.lines[1], "bot: gave up the level on game, back to the menu");
    EXPECT_EQ(game.lines[2].rfind("level 1: ", 0), 0u) << game.lines[2];
}

// Nothing ever starts (Play leads nowhere): the session still ends, one budget a level.
TEST(BotScenario, ARunWhereNoLevelStartsStillEnds) {
    WholeGame game(2);
    game.session->frameBudget = 300;
    GameManager::Instance(game.scene)->GetDataInGame().lastLevel = -5;
    game.PlayFor(60);
    EXPECT_EQ(game.session->levelsPlayed(), 2);
}

// A level the layout checks refuse (here one whose tiles overlap, which the catalogue would have left out)
// is never dealt: the player is taken back to the menu, and the log names the level and the fault.
TEST(BotScenario, ARefusedLevelTakesThePlayerBackWhereTheyCameFrom) {
    WholeGame game(1);
    auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.scene.Step(1 / 60.f);
    };
    step(1.5f);
    ScreenManager* screens = ScreenManager::Instance(game.scene);
    ASSERT_EQ(screens->CurrentScreenId(), "menu");
    game.BreakLevelOne();

    game.scene.FindComponent<MenuScreen>()->OnEventPlay();
    step(1);
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
    EXPECT_FALSE(GameManager::Instance(game.scene)->IsPlayingAnimation);
    EXPECT_TRUE(PlayingManager::Instance(game.scene)->tilesOnLevel.empty());
    EXPECT_EQ(game.log.Count("level 1 is not played: "), 1);
    EXPECT_TRUE(game.log.Contains("overlap"));
}

// The bot finds a button by name as a player reads the screen, from the top of the tree: two buttons of one
// name, the earlier of them switched on again after the later, and one that takes no press.
TEST(AutoPlayer, PressesTheFirstButtonOfItsNameInTheTree) {
    Scene scene;
    auto button = [&scene](const char* root) {
        GameObject* o = scene.CreateUIObject(root)->CreateUIChild("Next");
        return o->AddComponent<Button>();
    };
    Button* earlier = button("Popup");
    Button* later = button("Screen");
    Button* refused = button("Overlay");
    refused->interactable = false;
    earlier->gameObject()->parent()->SetActive(false);
    EXPECT_EQ(AutoPlayer::PressableButton(scene, "Next"), later);
    earlier->gameObject()->parent()->SetActive(true);
    EXPECT_EQ(AutoPlayer::PressableButton(scene, "Next"), earlier);
    earlier->SetEnabled(false);
    EXPECT_EQ(AutoPlayer::PressableButton(scene, "Next"), later);
    later->gameObject()->SetActive(false);
    EXPECT_EQ(AutoPlayer::PressableButton(scene, "Next"), nullptr);
    EXPECT_EQ(AutoPlayer::PressableButton(scene, "Home"), nullptr);
}

// A free tile with a tile of a higher layer over its middle (two layers up, so it stays free): the bot taps
// it where a finger would take it, and the board gives the tap to that tile, not the one drawn over its
// middle.
TEST(AutoPlayer, TapsAFreeTileWhereNoHigherTileHangsOverIt) {
    WholeGame whole{0};
    ASSERT_TRUE(whole.CloseDailyBonus());
    PlayingManager& playing = *PlayingManager::Instance(whole.scene);
    whole.PlayCampaignLevel(3);
    // A free tile, and a covered one lifted two layers above it: it lies over the free tile's middle and the
    // right half, leaving the left half in sight.
    ASSERT_FALSE(playing.tilesCanClick.empty());
    TileObj* free = playing.tilesCanClick.front();
    auto covered = std::find_if(playing.tilesOnLevel.begin(), playing.tilesOnLevel.end(),
                                [](TileObj* t) { return !t->CanClick(); });
    ASSERT_NE(covered, playing.tilesOnLevel.end());
    (*covered)->tileLayer = free->GetLayer() + 2;
    const Rect bounds = free->collider->WorldBounds();
    GameObject& over = *(*covered)->gameObject();
    over.SetPosition(free->gameObject()->position() + Vec3{bounds.w * 0.4f, 0, 0});
    whole.scene.Step(1 / 60.f);
    const Vec3 at = AutoPlayer::TapPoint(whole.scene, *free);
    EXPECT_LT(at.x, bounds.x + bounds.w * 0.4f) << "in the part left in sight";
    whole.Tap(whole.scene.mainCamera()->WorldToScreenPoint(at));
    whole.Wait(0.5f);
    ASSERT_EQ(playing.tilesSelected.size(), 1u);
    EXPECT_EQ(playing.tilesSelected.front(), free);
}
