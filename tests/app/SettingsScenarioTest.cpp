// The settings on the shipped layout: the switches and what they do to the sound, the buttons that depend on
// where the popup opened, the pause button and the back key during play, replay, the language list and the
// rating request.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SettingSteps.h"
#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "localization/LanguageText.h"
#include "popups/LanguageItem.h"
#include "popups/LanguagePopup.h"
#include "popups/SettingPopup.h"
#include "popups/StoreSettings.h"
#include "runtime/platform/Json.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/NullBackend.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/Switch.h"

namespace tritile::test {
namespace {

const KeyValueStore::Entries kPlayer = {{"DataInGame", R"({"gold":250,"lastLevel":1,"tutorial":false})"}};

// A run of the shipped game on a save, at its menu.
struct SettingsRun : OwnedWholeGame, SettingSteps {
    explicit SettingsRun(const KeyValueStore::Entries& saved = kPlayer)
        : OwnedWholeGame(0, std::nullopt, false, saved), SettingSteps{owned} {
        whole.Wait(1.5f);         // the menu comes in
        whole.CloseDailyBonus();  // offered on a day's first start
    }
};

struct Settings : ::testing::Test, SettingsRun {};

TEST_F(Settings, TheSwitchesAreSavedAtOnceAndMuteTheMusicAndTheEffects) {
    Press("Settings");
    ASSERT_TRUE(OnTop("setting"));
    Switch& music = *Setting().musicSwitch.get();
    EXPECT_TRUE(music.isSwitchOn);
    EXPECT_GT(Music().volume, 0);

    Press("Music");
    EXPECT_FALSE(music.isSwitchOn);
    EXPECT_TRUE(Stored().muteMusic);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_FALSE(Stored().muteSound);

    Press("Sound");
    EXPECT_TRUE(Stored().muteSound);
    const std::size_t before = whole.heard.heard.size();
    Press("Close Settings");  // its click is started, and not heard
    ASSERT_GT(whole.heard.heard.size(), before);
    EXPECT_EQ(whole.heard.heard.back().clip, "Button");
    EXPECT_EQ(whole.heard.heard.back().volume, 0);

    Press("Settings");
    Press("Sound");
    Press("Music");
    EXPECT_FALSE(Stored().muteMusic);
    EXPECT_FALSE(Stored().muteSound);
    EXPECT_GT(Music().volume, 0);
    EXPECT_GT(whole.heard.heard.back().volume, 0);  // the click of the last press is heard again
}

// The high-contrast switch during play: saved at once, every tile of the level (on the board and in the tray)
// in the new look before the settings close, the next deal too, and a new run on the save the same.
TEST(SettingsAcrossRuns, HighContrastTilesShowAtOnceAndStaySo) {
    auto contrast = [](const TileObj* tile) {
        return tile->tileImage->sprite.key() == tile->GetTileData().contrastPieceImage->key();
    };
    auto everyTile = [](Scene& scene, auto check) {
        const PlayingManager& playing = *PlayingManager::Instance(scene);
        int checked = 0;
        for (const auto* list : {&playing.tilesOnLevel, &playing.tilesSelected})
            for (const TileObj* tile : *list) {
                EXPECT_TRUE(check(tile)) << tile->gameObject()->name;
                ++checked;
            }
        return checked;
    };
    KeyValueStore::Entries save;
    {
        SettingsRun first;
        first.Press("Settings");
        EXPECT_FALSE(first.Setting().highContrastSwitch.get()->isSwitchOn);
        first.Press("Close Settings");
        first.Play();
        PlayingManager& playing = *PlayingManager::Instance(first.whole.scene);
        ASSERT_TRUE(first.whole.PlayUntil([&] { return !playing.tilesSelected.empty(); }, 10));
        first.whole.Wait(0.5f);
        EXPECT_GT(everyTile(first.whole.scene, [&](const TileObj* t) { return !contrast(t); }), 0);
        first.Press("Pause");
        first.Press("High Contrast");
        EXPECT_TRUE(first.Stored().highContrastTiles);
        ASSERT_FALSE(playing.tilesSelected.empty());
        EXPECT_GT(everyTile(first.whole.scene, contrast), 0);
        first.Press("Replay");
        EXPECT_GT(everyTile(first.whole.scene, contrast), 0);
        save = first.whole.StoreNow();
    }
    SettingsRun second(save);
    second.Press("Settings");
    EXPECT_TRUE(second.Setting().highContrastSwitch.get()->isSwitchOn);
    second.Press("Close Settings");
    second.Play();
    EXPECT_GT(everyTile(second.whole.scene, contrast), 0);
    second.Press("Pause");
    second.Press("High Contrast");
    EXPECT_FALSE(second.Stored().highContrastTiles);
    EXPECT_GT(everyTile(second.whole.scene, [&](const TileObj* t) { return !contrast(t); }), 0);
}

TEST_F(Settings, TheKnobSlidesAcrossWhenFlipped) {
    Press("Settings");
    Switch& music = *Setting().musicSwitch.get();
    GameObject& knob = *music.knob.get();
    EXPECT_EQ(knob.rect()->anchoredPosition.x, music.knobOnX);
    ASSERT_TRUE(whole.TapButton("Music"));
    whole.Wait(music.slideDuration / 2);
    const float halfway = knob.rect()->anchoredPosition.x;
    EXPECT_LT(halfway, music.knobOnX);
    EXPECT_GT(halfway, music.knobOffX);
    whole.Wait(music.slideDuration);
    EXPECT_EQ(knob.rect()->anchoredPosition.x, music.knobOffX);
}

TEST_F(Settings, OnTheMenuTheRatingButtonDuringPlayReplayHomeAndTheLevelList) {
    Press("Settings");
    EXPECT_TRUE(Setting().buttonMainMenuObj->activeSelf());
    EXPECT_FALSE(Setting().buttonPlayingObj->activeSelf());
    EXPECT_TRUE(Pressable("Rate"));
    EXPECT_FALSE(Pressable("Replay"));
    EXPECT_FALSE(Pressable("Home"));
    Press("Close Settings");

    Play();
    Press("Pause");
    ASSERT_TRUE(OnTop("setting"));
    EXPECT_FALSE(Setting().buttonMainMenuObj->activeSelf());
    EXPECT_TRUE(Setting().buttonPlayingObj->activeSelf());
    EXPECT_FALSE(Pressable("Rate"));
    EXPECT_TRUE(Pressable("Replay"));
    EXPECT_TRUE(Pressable("Home"));
    // The level list goes with the level select, which this game does not have yet.
    EXPECT_EQ(Pressable("Level List"), screens.HasScreen("levels"));
}

// The widest empty band, in canvas units, between the panel's buttons from top to bottom and under the
// last one: none a button (124 high) would fit in.
float WidestBand(const SettingPopup& setting) {
    GameObject& panel = *setting.animContainer.get();
    const Canvas& canvas = *Canvas::Of(panel);
    std::vector<Button*> buttons;
    panel.GetComponentsInChildren<Button>(buttons);
    std::vector<Rect> shown;
    for (Button* button : buttons)
        if (button->gameObject()->activeInHierarchy())
            shown.push_back(canvas.ScreenBounds(*button->gameObject()));
    std::sort(shown.begin(), shown.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    float widest = 0, reached = canvas.ScreenBounds(panel).y;
    for (const Rect& r : shown) {
        widest = std::max(widest, r.y - reached);
        reached = std::max(reached, r.yMax());
    }
    widest = std::max(widest, canvas.ScreenBounds(panel).yMax() - reached);
    return widest / canvas.PlacementOf(panel).pixelsPerUnit;
}

TEST_F(Settings, ThePanelFitsItsButtonsOnTheMenuAndDuringPlay) {
    Press("Settings");
    EXPECT_LT(WidestBand(Setting()), 124) << "on the menu";
    Press("Close Settings");
    Play();
    Press("Pause");
    EXPECT_LT(WidestBand(Setting()), 124) << "during play";
}

TEST_F(Settings, TheBackKeyDuringPlayOpensTheSettingsAndClosesThem) {
    Play();
    whole.BackKey();
    whole.Wait(1);
    EXPECT_TRUE(OnTop("setting"));
    const float clock = game.timeLevel;
    whole.Wait(2);
    EXPECT_EQ(game.timeLevel, clock);  // paused: the level's clock waits for the player
    whole.BackKey();
    whole.Wait(1);
    EXPECT_FALSE(popups.IsPopupOpen());
    EXPECT_FALSE(Setting().isShowing);
    EXPECT_EQ(screens.CurrentScreenId(), "game");
}

TEST_F(Settings, ReplayDealsTheSameLevelAgainAndHomeLeavesIt) {
    Play();
    const int level = game.currentLevelData->id;
    ASSERT_TRUE(
        whole.PlayUntil([&] { return !PlayingManager::Instance(whole.scene)->tilesSelected.empty(); }, 10));
    Press("Pause");
    const int deals = whole.heard.Count("startplay");
    Press("Replay");
    EXPECT_FALSE(popups.IsPopupOpen());
    EXPECT_EQ(whole.heard.Count("startplay"), deals + 1);
    EXPECT_EQ(game.currentLevelData->id, level);
    EXPECT_TRUE(
        PlayingManager::Instance(whole.scene)->tilesSelected.empty());  // a fresh board, nothing in the tray
    EXPECT_EQ(screens.CurrentScreenId(), "game");

    Press("Pause");
    Press("Home");
    EXPECT_EQ(screens.CurrentScreenId(), "menu");
}

TEST_F(Settings, EverySecondTapOnHomeAsksForAnAdvert) {
    std::vector<int> asked;
    for (int tap = 0; tap < 3; ++tap) {
        Play();
        const int before = whole.ads.Count("ShowInterstitialAd");
        Press("Pause");
        Press("Home");
        asked.push_back(whole.ads.Count("ShowInterstitialAd") - before);
    }
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 0}));
}

TEST_F(Settings, ChoosingALanguageRelabelsEverythingAtOnceAndKeepsTheListOpen) {
    Play();
    Press("Pause");
    Press("Language");
    ASSERT_TRUE(OnTop("language"));
    auto& list = *static_cast<LanguagePopup*>(popups.GetPopupById("language"));
    ASSERT_EQ(list.items.size(), game.languages.size());
    auto highlighted = [&] {
        std::vector<int> rows;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (list.items[i]->highLightObj.get()->activeSelf()) rows.push_back(static_cast<int>(i));
        return rows;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{0});

    // The German row, pressed where a player's finger would be: the same frame shows every label in German.
    GameObject& german = *list.items[1]->gameObject();
    const Vec2 at = Canvas::Of(german)->ScreenBounds(german).Center();
    whole.Tap(at);
    EXPECT_EQ(game.dataInGame.currentLanguage, 1);
    EXPECT_EQ(Stored().currentLanguage, 1);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    const LanguageData& deutsch = game.languageDataList[1].languageData;
    ExpectEveryLabelIn(whole.scene, deutsch, "the language list over the board");
    EXPECT_EQ(game.levelNameText->text, deutsch.level + " " + std::to_string(game.currentLevelData->id + 1));
    EXPECT_TRUE(OnTop("language"));

    whole.Tap(at);  // the language in use again: nothing changes
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    Press("Close Language");
    Press("Pause");
    ExpectEveryLabelIn(whole.scene, deutsch, "the settings");
}

TEST_F(Settings, TheRatingRequestClosesTheSettingsAndOpensTheStorePageOnce) {
    Press("Settings");
    Press("Rate");
    EXPECT_TRUE(OnTop("rate"));
    EXPECT_FALSE(Setting().isShowing);
    EXPECT_EQ(popups.PopupOpen, std::vector<std::string>{"rate"});
    Press("Rate Now");
    ASSERT_EQ(whole.app.openedUrls.size(), 1u);
    EXPECT_EQ(whole.app.openedUrls[0], Setting().rateURL);
    EXPECT_TRUE(Stored().rateUs);
    EXPECT_FALSE(popups.IsPopupOpen());
}

// Going on from level 10 asks for a rating once the next level is dealt, where the back key reaches it; a
// player who has rated is not asked again.
TEST_F(Settings, GoingOnFromEveryTenthLevelAsksForARatingUntilThePlayerHasRated) {
    for (const bool rated : {false, true}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        game.dataInGame.rateUs = rated;
        game.dataInGame.lastLevel = 10;
        game.currentLevelData = DataGameContainer::Instance(whole.scene)->GetLevelsNormalData()[9];
        game.PlayGameLastLevel();
        screens.Show("game");
        whole.Wait(1);
        EXPECT_EQ(game.currentLevelData->id, 10);
        EXPECT_EQ(OnTop("rate"), !rated);
        whole.BackKey();
        whole.Wait(1);
        EXPECT_FALSE(popups.GetPopupById("rate")->isShowing);
        popups.Hide(false);
        whole.Wait(1);
    }
}

TEST_F(Settings, ALinkThatIsNoWebAddressIsNotOpened) {
    Setting().rateURL = "market://details?id=tritile";
    Setting().OnEventOpenRateStore();
    EXPECT_TRUE(whole.app.openedUrls.empty());
    EXPECT_FALSE(game.dataInGame.rateUs);
    EXPECT_TRUE(whole.log.Contains("not a web address"));
}

// The shipped layout over a store link of this run's own: the rating request and its button exist only for
// a web address.
struct LinkCase {
    const char* name;
    std::optional<std::string> config;  // the text of Config/Store; none: no file
    bool rateOffered;
    const char* logged;  // a fragment of the line that says why not, or ""
};

class RatingLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(RatingLink, OffersTheRatingOnlyForAWebAddress) {
    const LinkCase& c = GetParam();
    TestServices services;
    services.AddLevels(2);
    if (c.config) services.texts.Add(StoreSettings::kPath, *c.config);
    NullBackend screen{{1080, 1920}};
    LogCapture log;
    Scene scene{3};
    scene.log().SetSink(log.AsSink());
    services.ProvideTo(scene);
    scene.Provide<DrawTarget>(&screen.target());
    {
        LayerStack layers(scene);
        BuildGameLayout(scene).game->offerDailyBonus = false;  // the only popup asked for is the rating
        scene.Step(1 / 60.f);
        const PopupManager& popups = *PopupManager::Instance(scene);
        EXPECT_EQ(popups.GetPopupById("rate") != nullptr, c.rateOffered);
        EXPECT_EQ(scene.FindObject("Rate") != nullptr, c.rateOffered);
        const auto* setting = static_cast<const SettingPopup*>(popups.GetPopupById("setting"));
        EXPECT_EQ(setting->rateURL.empty(), !c.rateOffered);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
        // Nothing asks for a rating that cannot be given.
        GameManager::Instance(scene)->OnOpenRate();
        EXPECT_EQ(popups.IsPopupOpen(), c.rateOffered);
        scene.Provide<DrawTarget>(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, RatingLink,
    ::testing::Values(LinkCase{"none", std::nullopt, false, ""},
                      LinkCase{"empty", R"({"rateURL":""})", false, ""},
                      LinkCase{"https", R"({"rateURL":"https://store.example/tritile"})", true, ""},
                      LinkCase{"http", R"({"rateURL":"http://store.example/tritile"})", true, ""},
                      LinkCase{"store scheme", R"({"rateURL":"market://details?id=tritile"})", false,
                               "not a web address"},
                      LinkCase{"unreadable", "{rateURL: https", false, "unreadable"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The settings as the player left them: a new run on the same save starts in that language, with the music
// off and the switch showing it.
TEST(SettingsAcrossRuns, TheLanguageAndTheMusicSwitchAreAsLeft) {
    KeyValueStore::Entries save;
    {
        SettingsRun first;
        first.Press("Settings");
        first.Press("Music");
        first.Press("Language");
        auto& list = *static_cast<LanguagePopup*>(first.popups.GetPopupById("language"));
        GameObject& french = *list.items[2]->gameObject();
        first.whole.Tap(Canvas::Of(french)->ScreenBounds(french).Center());
        save = first.whole.StoreNow();
    }
    SettingsRun second(save);
    EXPECT_EQ(second.game.dataInGame.currentLanguage, 2);
    EXPECT_TRUE(second.game.dataInGame.muteMusic);
    EXPECT_EQ(second.Music().volume, 0);
    second.Press("Settings");
    EXPECT_FALSE(second.Setting().musicSwitch.get()->isSwitchOn);
    EXPECT_TRUE(second.Setting().soundSwitch.get()->isSwitchOn);
    ExpectEveryLabelIn(second.whole.scene, second.game.languageDataList[2].languageData, "the settings");
    second.Press("Language");
    auto& list = *static_cast<LanguagePopup*>(second.popups.GetPopupById("language"));
    for (std::size_t i = 0; i < list.items.size(); ++i)
        EXPECT_EQ(list.items[i]->highLightObj.get()->activeSelf(), i == 2) << i;
}

// A save naming a language the game does not have starts in one it has, says so, and the list agrees.
TEST(SettingsAcrossRuns, AStoredLanguageBeyondTheListIsBroughtBack) {
    SettingsRun run(KeyValueStore::Entries{
        {"DataInGame", R"({"gold":250,"lastLevel":1,"tutorial":false,"currentLanguage":42})"}});
    EXPECT_TRUE(run.whole.log.Contains("currentLanguage 42 -> 7"));
    const int kept = run.game.dataInGame.currentLanguage;
    ASSERT_GE(kept, 0);
    ASSERT_LT(kept, static_cast<int>(run.game.languages.size()));
    EXPECT_EQ(run.Stored().currentLanguage, kept);
    run.Press("Settings");
    run.Press("Language");
    auto& list = *static_cast<LanguagePopup*>(run.popups.GetPopupById("language"));
    int lit = 0;
    for (const auto& item : list.items) lit += item.get()->highLightObj.get()->activeSelf();
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(list.items[static_cast<std::size_t>(kept)].get()->highLightObj.get()->activeSelf());
}

}  // namespace
}  // namespace tritile::test
