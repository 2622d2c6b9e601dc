// The menu, loading, board and level-select screens and the result popup drawn by the software renderer at
// three screen shapes, saved as PNGs into the build tree to be looked at (screen_menu_1080x1920.png, ...),
// and checked for labels whose text does not fit their rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LabelFit.h"
#include "LayoutText.h"
#include "TestServices.h"
#include "app/screens/DailyBonusPopupLayout.h"
#include "app/screens/IconSprites.h"
#include "app/screens/LanguagePopupLayout.h"
#include "app/screens/LayoutKit.h"
#include "app/screens/NoticeLayout.h"
#include "app/screens/PlayScreens.h"
#include "app/screens/ResultPopupLayout.h"
#include "app/screens/SettingPopupLayout.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "popups/DailyBonusItem.h"
#include "popups/DailyBonusPopup.h"
#include "popups/LanguagePopup.h"
#include "popups/ResultPopup.h"
#include "popups/SettingPopup.h"
#include "popups/StoreSettings.h"
#include "runtime/core/Scene.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/LayerStack.h"
#include "runtime/render/OffscreenBackend.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/Switch.h"
#include "ui/Toast.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScrollSnapRect.h"

using namespace tritile;
using namespace tritile::test;

namespace {

constexpr float kFrame = 1 / 60.f;

GameObject* MakeCanvas(Scene& scene, const char* name, int order) {
    GameObject* root = scene.CreateUIObject(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    auto* scaler = root->AddComponent<CanvasScaler>();
    const Vec2 s = scene.screenSize();
    scaler->matchWidthOrHeight = std::clamp(s.x / s.y, 0.f, 1.f);
    return root;
}

// The whole interface of a run at one screen size, with stand-ins for the board screen's title and time bar
// (the game's layout builds those) so that the header reads as it will in play.
struct Pictures : TestServices {
    Pictures(FontLibrary& fonts, int width, int height) : backend(fonts, width, height), judge(fonts) {
        scene.log().SetSink(lines.AsSink());
        scene.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        AddLevels(12);
        ProvideTo(scene);
        scene.Provide<DrawTarget>(&backend.target());
        scene.Provide<FontLibrary>(&fonts);
        layers = std::make_unique<LayerStack>(scene);
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();

        scene.CreateObject("DataGameContainer")->AddComponent<DataGameContainer>();
        game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        game->offerDailyBonus = false;  // shown where a picture asks for it
        game->dataInGame.gold = 1250;
        game->dataInGame.tutorial = false;

        GameObject* sky = MakeCanvas(scene, "Background", -10);
        AddImage(*Stretched(*sky, "Sky"),
                 Share(RoundedRectSprite({270, 480}, 0, Fill(Color::Hex(0x8fd3c7), Color::Hex(0x3f8f8a)))));
        GameObject* screensCanvas = MakeCanvas(scene, "Screens", 5);
        GameObject* header = MakeCanvas(scene, "Header", 10);
        GameObject* popupCanvas = MakeCanvas(scene, "Popups", 20);
        BuildStandIns(*header);
        PlayScreensPlace place;
        place.screens = screensCanvas;
        place.header = header;
        const PlayScreens built = BuildPlayScreens(scene, place, *game);
        screens = scene.CreateObject("ScreenManager")->AddComponent<ScreenManager>();
        RegisterPlayScreens(*screens, built);
        popups = scene.CreateObject("PopupManager")->AddComponent<PopupManager>();
        popups->popupInfos.push_back({"result", BuildResultPopup(scene, *popupCanvas)});
        texts.Add(StoreSettings::kPath, R"({"rateURL":"https://store.example/tritile"})");
        ConfigureLanguages(*game);
        const SettingPopups settings = BuildSettingPopups(scene, *popupCanvas);
        popups->popupInfos.push_back({"setting", settings.setting});
        popups->popupInfos.push_back({"language", BuildLanguagePopup(*popupCanvas)});
        popups->popupInfos.push_back({"rate", settings.rate});
        dailyBonus = BuildDailyBonusPopup(*popupCanvas);
        popups->popupInfos.push_back({GameManager::kDailyBonusPopup, dailyBonus});
        BuildNotice(*Stretched(*MakeCanvas(scene, "Notices", 30), "Notices"), *game);
        scene.Step(kFrame);
    }

    // The title (0) and the time bar (3) of the board screen's header, in the game layout's places and sizes,
    // over
    // the game layout's sky.
    void BuildStandIns(GameObject& header) {
        game->headerObjs.assign(7, {});
        GameObject* title = Node(header, "Title", {0.5f, 1}, {560, 110}, {0, -95});
        AddImage(*title,
                 Share(RoundedRectSprite({560, 110}, 55, Fill(Color::Hex(0xfffdf6), Color::Hex(0xf2e8d5)))));
        AddLabel(*Node(*title, "Text", {0.5f, 0.5f}, {520, 96}), "Level 7", 58, palette::kInk);
        GameObject* bar = Node(header, "Time", {0.5f, 1}, {716, 58}, {0, -237});
        AddImage(*bar,
                 Share(RoundedRectSprite({716, 58}, 29, Fill(Color::Hex(0xffd45c), Color::Hex(0xf5a623)))));
        game->headerObjs[0] = title;
        game->headerObjs[3] = bar;
    }

    void Advance(float seconds) { scene.Advance(seconds, kFrame); }
    // The language tables the game ships, in place of the built-in English one.
    void LoadShippedLanguages() {
        std::ifstream in(std::string(TRITILE_SOURCE_ASSETS) + "/Language/Language.json", std::ios::binary);
        std::stringstream packed;
        packed << in.rdbuf();
        texts.Add("Language/Language", packed.str());
        game->LoadLanguage();
    }
    // The shipped languages one after the other, each made the player's with a campaign under way; `each`
    // is called with the language's tag ("lang0", ...).
    template <class Each>
    void InEveryLanguage(Each each) {
        LoadShippedLanguages();
        ASSERT_GE(game->languageDataList.size(), 8u);
        game->dataInGame.lastLevel = 6;
        for (int language = 0; language < static_cast<int>(game->languageDataList.size()); ++language) {
            game->UpdateLanguage(language);
            ASSERT_EQ(game->dataInGame.currentLanguage, language);
            each("lang" + std::to_string(language));
        }
    }
    void Save(const std::string& name) {
        backend.BeginFrame();
        layers->RenderFrame(backend.target());
        const Vec2 s = backend.size();
        const std::string file = "screen_" + name + "_" + std::to_string(static_cast<int>(s.x)) + "x" +
                                 std::to_string(static_cast<int>(s.y)) + ".png";
        EXPECT_TRUE(backend.SavePng(file)) << file;
        CheckLabelsFit(name);
    }

    // Every label on display reads whole (LabelJudge says how that is judged).
    void CheckLabelsFit(const std::string& shot) {
        for (const std::string& fault : judge.Faults(scene)) ADD_FAILURE() << shot << ": " << fault;
    }

    // Two header pieces on screen side by side, not one over the other.
    void ExpectApart(int a, int b) {
        GameObject* first = game->headerObjs[static_cast<std::size_t>(a)].get();
        GameObject* second = game->headerObjs[static_cast<std::size_t>(b)].get();
        const Canvas* canvas = Canvas::Of(*first);
        EXPECT_FALSE(canvas->ScreenBounds(*first).Overlaps(canvas->ScreenBounds(*second)))
            << "header pieces " << a << " and " << b;
    }

    void ShowResult(bool gameOver, int stars, GameMode mode) {
        game->IsGameOver = gameOver;
        game->gameMode = mode;
        game->currentLevelData = std::make_shared<LevelData>();
        game->currentLevelData->id = 6;
        popups->Show("result", {35, 30, stars});
    }
    // A popup opened over the screen on display, pictured once its entrance is over, then closed.
    void Picture(const char* id, const std::string& name) {
        popups->Show(id);
        Advance(0.6f);
        Save(name);
        popups->GetPopupById(id)->Hide(false);
        Advance(0.5f);
    }
    // A loss offers Retry beside Home, labelled in the current language (Save then checks that it fits).
    void ExpectRetry(const std::string& label) {
        const GameObject* retry = scene.FindObject("Retry");
        ASSERT_NE(retry, nullptr);
        EXPECT_TRUE(retry->activeInHierarchy());
        EXPECT_EQ(retry->Find("Label/Text")->GetComponent<Text>()->text, label);
        const Canvas* canvas = Canvas::Of(*retry);
        const GameObject* home = retry->parent()->Find("Home");
        EXPECT_FALSE(canvas->ScreenBounds(*retry).Overlaps(canvas->ScreenBounds(*home)));
    }
    void HideResult() {
        popups->GetPopupById("result")->Hide(false);
        Advance(0.5f);
    }

    LogCapture lines;
    OffscreenBackend backend;
    LabelJudge judge;
    Scene scene;
    std::unique_ptr<LayerStack> layers;
    GameManager* game = nullptr;
    ScreenManager* screens = nullptr;
    PopupManager* popups = nullptr;
    DailyBonusPopup* dailyBonus = nullptr;
};

struct ScreenSize {
    int width, height;
};

class ScreenPictures : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlContext>();
            fonts = std::make_unique<FontLibrary>();
            fonts->Emoji();
            fonts->Text(FontStyle::Bold, 20);
        } catch (const SdlError& e) {
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override {
        fonts.reset();
        sdl.reset();
    }
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
};

}  // namespace

TEST_P(ScreenPictures, EveryScreenAndTheResultPopupFitTheScreen) {
    Pictures p(*fonts, GetParam().width, GetParam().height);
    p.game->dataInGame.lastLevel = 3;
    p.screens->Show("loading", false, true);
    p.Advance(0.4f);
    p.Save("loading");

    p.screens->Show("menu");
    p.Advance(0.5f);
    p.Save("menu_locked");
    p.game->dataInGame.lastLevel = 6;
    p.screens->Show("loading", false, true);
    p.screens->Show("menu", false, true);
    p.Advance(0.5f);
    EXPECT_FALSE(p.scene.FindObject("Locked")->activeSelf());
    p.Save("menu");

    // The level select, and its strip held between two pages as a drag leaves it: the next page's object
    // already in its slot.
    p.screens->Show("levels");
    p.Advance(0.5f);
    p.Save("levels");
    ScrollSnapRect* pager = p.scene.FindComponent<ScrollSnapRect>();
    pager->container->rect()->anchoredPosition.x = -pager->PageStep() * 0.4f;
    p.Advance(kFrame);
    p.Save("levels_between");
    pager->SetPage(0);

    p.screens->Show("game");
    p.game->ShowHeader({0, 3, 4, 6});
    p.Advance(0.5f);
    p.Save("game");
    p.ExpectApart(4, 0);  // the pause button and the gold beside the level title
    p.ExpectApart(6, 0);
    // The gold amount keeps clear of the plus on the pill's edge, three digits and more.
    const GameObject& gold = *p.game->goldContainer.get();
    EXPECT_FALSE(Canvas::Of(gold)
                     ->ScreenBounds(*p.game->goldText->gameObject())
                     .Overlaps(Canvas::Of(gold)->ScreenBounds(*gold.Find("Plus"))));

    p.ShowResult(false, 3, GameMode::NORMAL);
    p.Advance(2.2f);
    p.Save("result_stars");
    p.Advance(2.4f);
    p.Save("result_gift");
    p.HideResult();

    p.ShowResult(false, 2, GameMode::NORMAL);
    p.Advance(2.5f);
    p.Save("result_two_stars");
    p.HideResult();

    p.ShowResult(false, 3, GameMode::DAILY);
    p.Advance(0.8f);
    p.Save("result_daily");
    p.HideResult();

    p.ShowResult(true, 0, GameMode::NORMAL);
    p.Advance(1);
    p.ExpectRetry(LanguageData().replay);
    p.Save("result_loss");
}

// The menu, the level select and the result popup, won, won in the daily challenge and lost, in every
// shipped language: every label inside its rectangle (screen_menu_lang5_1080x1920.png, ...).
TEST_P(ScreenPictures, TheMenuTheLevelSelectAndTheResultFitInEveryLanguage) {
    Pictures p(*fonts, GetParam().width, GetParam().height);
    p.InEveryLanguage([&p](const std::string& tag) {
        p.screens->Show("menu", false, true);
        p.Advance(0.5f);
        p.Save("menu_" + tag);
        p.screens->Show("levels", false, true);
        p.Advance(0.5f);
        p.Save("levels_" + tag);

        p.screens->Show("game", false, true);
        p.ShowResult(false, 3, GameMode::NORMAL);
        p.Advance(2.2f);
        p.Save("result_stars_" + tag);
        p.HideResult();
        p.ShowResult(false, 3, GameMode::DAILY);
        p.Advance(0.8f);
        p.Save("result_daily_" + tag);
        p.HideResult();
        p.ShowResult(true, 0, GameMode::NORMAL);
        p.Advance(1);
        p.ExpectRetry(p.game->CurrentLanguageTable()->replay);
        p.Save("result_loss_" + tag);
        p.HideResult();
    });
}

// The settings on the menu and during play, the language list and the rating request, in every shipped
// language: every label inside its rectangle (screen_setting_game_lang4_1080x1920.png, ...).
TEST_P(ScreenPictures, TheSettingsTheLanguagesAndTheRatingFitInEveryLanguage) {
    Pictures p(*fonts, GetParam().width, GetParam().height);
    p.InEveryLanguage([&p](const std::string& tag) {
        p.screens->Show("menu", false, true);
        p.Advance(0.5f);
        p.Picture("setting", "setting_menu_" + tag);
        p.Picture("language", "language_" + tag);
        p.Picture("rate", "rate_" + tag);
        p.screens->Show("game", false, true);
        p.game->ShowHeader({0, 3, 4, 6});
        p.Advance(0.5f);
        p.Picture("setting", "setting_game_" + tag);
    });
    // A switch turned off shows its other picture, its label inside it too.
    p.popups->Show("setting");
    p.Advance(0.6f);
    static_cast<SettingPopup*>(p.popups->GetPopupById("setting"))->soundSwitch.get()->OnEventClicked();
    p.Advance(0.5f);
    p.Save("setting_off");
}

// The daily bonus on its fourth day in every shipped language: nine tiles in one row inside the screen, each
// caption inside its tile (screen_daily_bonus_lang0_1080x1920.png, ...).
TEST_P(ScreenPictures, TheDailyBonusFitsInEveryLanguage) {
    Pictures p(*fonts, GetParam().width, GetParam().height);
    p.LoadShippedLanguages();
    const auto coin = Share(CoinIcon(96)), undo = Share(UndoIcon(96));
    for (int d = 0; d < 9; ++d)
        p.game->dataGifts.push_back(d % 3 == 1 ? DataGift{"Undo", 1, undo, 1}
                                               : DataGift{"Gold", 0, coin, 100});
    p.game->dataInGame.currentDailyBonus = 3;
    p.screens->Show("menu", false, true);
    p.popups->Show(GameManager::kDailyBonusPopup);
    p.Advance(0.6f);
    ASSERT_EQ(p.dailyBonus->dailyBonusItems.size(), 9u);
    const GameObject& panel = *p.dailyBonus->animContainer.get();
    const Rect bounds = Canvas::Of(panel)->ScreenBounds(panel);
    EXPECT_GE(bounds.x, 0);
    EXPECT_LE(bounds.xMax(), static_cast<float>(GetParam().width));
    for (int language = 0; language < static_cast<int>(p.game->languageDataList.size()); ++language) {
        p.game->UpdateLanguage(language);
        // The tiles read the language as they are set up, which a player's start does once.
        for (int d = 0; d < 9; ++d)
            p.dailyBonus->dailyBonusItems[static_cast<std::size_t>(d)]->Setup(
                d, p.game->dataGifts[static_cast<std::size_t>(d)]);
        p.Advance(0.1f);
        p.Save("daily_bonus_lang" + std::to_string(language));
    }
}

// The notice over the board in every shipped language, both its texts: readable, its text inside its pill.
TEST_P(ScreenPictures, TheNoticeFitsInEveryLanguage) {
    Pictures p(*fonts, GetParam().width, GetParam().height);
    p.LoadShippedLanguages();
    ASSERT_GE(p.game->languageDataList.size(), 5u);
    p.screens->Show("game");
    p.game->ShowHeader({0, 3, 4, 6});
    p.Advance(0.5f);
    for (int language = 0; language < static_cast<int>(p.game->languageDataList.size()); ++language) {
        p.game->UpdateLanguage(language);
        p.game->SaveFailed.Raise();
        p.Advance(0.3f);
        ASSERT_TRUE(Toast::Instance(p.scene)->IsShowing());
        p.Save("notice_save_" + std::to_string(language));
        p.game->LevelRefused.Raise();
        p.Advance(0.3f);
        p.Save("notice_level_" + std::to_string(language));
    }
    // Where a refused level leaves the player.
    p.game->UpdateLanguage(1);
    p.screens->Show("menu");
    p.Advance(0.5f);
    p.game->LevelRefused.Raise();
    p.Advance(0.3f);
    p.Save("notice_menu");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenPictures,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                           ScreenSize{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
