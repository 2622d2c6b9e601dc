// A player's afternoon on the shipped layout from a fresh store, then a restart on the same store: the
// campaign, the gold, the theme and the language are all as they were left.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "LevelSelectSteps.h"
#include "SettingSteps.h"
#include "ThemeSteps.h"
#include "WholeGame.h"
#include "game/GameManager.h"
#include "popups/LanguageItem.h"
#include "popups/LanguagePopup.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

// What the game shows of the player's progress and choices.
struct Shown {
    int lastLevel = 0, gold = 0, theme = 0, language = 0;
    std::vector<int> themesOwned;
    std::array<int, 3> stars{};  // lit on the tiles of levels 1 to 3
    bool operator==(const Shown&) const = default;
};

struct Afternoon {
    explicit Afternoon(WholeGame& whole) : whole(whole) {}
    WholeGame& whole;
    LevelSelectSteps select{whole};
    ThemeSteps themes{whole};
    SettingSteps settings{whole};
    GameManager& game = *GameManager::Instance(whole.scene);

    bool ResultSettled() const {
        const Popup* result = PopupManager::Instance(whole.scene)->GetPopupById("result");
        return result && result->isShowing && !result->isPlayingAnimation;
    }
    // From a result on display back to the menu, once its stars have landed.
    void HomeFromResult() {
        ASSERT_TRUE(whole.PlayUntil([&] { return ResultSettled(); }, 10));
        whole.Wait(5);
        ASSERT_TRUE(whole.TapButton("Home"));
        whole.Wait(1.5f);
        ASSERT_EQ(settings.screens.CurrentScreenId(), "menu");
    }
    // The progress on the level select, read from its tiles, and the rest from the game; back on the menu.
    Shown Read() {
        Shown shown{game.dataInGame.lastLevel,    game.dataInGame.gold,
                    game.dataInGame.currentTheme, game.dataInGame.currentLanguage,
                    game.dataInGame.themesOwned,  {}};
        select.Open();
        for (int number = 1; number <= 3; ++number) {
            LevelItem* tile = select.Tile(number);
            EXPECT_NE(tile, nullptr) << number;
            if (!tile) continue;
            for (const Ref<GameObject>& star : tile->starsImage)
                shown.stars[static_cast<std::size_t>(number - 1)] += star.get()->activeSelf();
        }
        EXPECT_TRUE(whole.TapButton("Back"));
        whole.Wait(1);
        return shown;
    }
};

TEST(Restart, ThreeWinsAReplayAThemeAndALanguageAreAsLeft) {
    KeyValueStore::Entries kept;
    Shown left;
    int theme = 0;
    {
        WholeGame whole(3);
        Afternoon day(whole);
        whole.Wait(1);
        ASSERT_TRUE(whole.TapButton(std::string(kDailyBonusTile) + "1"));  // the day's gold, claimed
        whole.Wait(1);
        whole.PlayFor(600);  // the bot wins the first three levels
        ASSERT_EQ(whole.lines.size(), 3u);
        day.HomeFromResult();
        ASSERT_EQ(day.game.dataInGame.lastLevel, 3);

        day.select.Open();
        day.select.TapTile(1);
        whole.Wait(0.5f);
        ASSERT_EQ(day.game.GetCurrentLevelData().id, 0);
        std::vector<int> replayed;
        day.game.ResultRecorded.Subscribe(
            [&](const std::array<int, 3>& result) { replayed.push_back(result[2]); });
        ASSERT_TRUE(whole.PlayUntil([&] { return !replayed.empty(); }, 300));
        day.HomeFromResult();

        // Two free-gold videos top the winnings up to a first theme's price.
        ASSERT_TRUE(whole.TapButton("Gold"));
        whole.Wait(1);
        for (int video = 0; video < 2; ++video) {
            whole.ads.SetRewardedReady(true);
            whole.Wait(1);
            ASSERT_TRUE(whole.TapButton("Watch Free Gold"));
            ASSERT_TRUE(whole.ads.FinishRewarded(true));
            whole.Wait(2);
        }
        ASSERT_TRUE(whole.TapButton("Close Free Gold"));
        whole.Wait(1);

        // The dearest theme the gold buys.
        for (int i = 1; i < static_cast<int>(day.game.themeDatas.size()); ++i) {
            const int price = day.game.themeDatas[static_cast<std::size_t>(i)].goldBuyTheme;
            if (price > 0 && price <= day.game.dataInGame.gold &&
                (!theme || price > day.game.themeDatas[static_cast<std::size_t>(theme)].goldBuyTheme))
                theme = i;
        }
        ASSERT_GT(theme, 0) << "no theme for " << day.game.dataInGame.gold << " gold";
        day.themes.Open();
        day.themes.TapItem(theme);
        whole.Wait(0.5f);
        ASSERT_TRUE(day.themes.RestsOn(theme));
        ASSERT_TRUE(whole.TapButton("Back"));
        whole.Wait(1);

        day.settings.Press("Settings");
        day.settings.Press("Language");
        auto& list = *static_cast<LanguagePopup*>(day.settings.popups.GetPopupById("language"));
        GameObject& french = *list.items[2]->gameObject();
        whole.Tap(Canvas::Of(french)->ScreenBounds(french).Center());
        day.settings.Press("Close Language");
        ASSERT_EQ(day.game.dataInGame.currentLanguage, 2);

        left = day.Read();
        EXPECT_EQ(left.lastLevel, 3) << "the replay left the progress where it was";
        EXPECT_EQ(left.theme, theme);
        for (int stars : left.stars) EXPECT_GT(stars, 0);
        kept = whole.StoreNow();
    }

    WholeGame again(0, std::nullopt, false, kept);
    Afternoon next(again);
    again.Wait(1);
    EXPECT_FALSE(again.CloseDailyBonus()) << "the day's bonus was claimed";
    EXPECT_EQ(next.settings.screens.CurrentScreenId(), "menu");
    EXPECT_TRUE(next.themes.RestsOn(theme));
    ExpectEveryLabelIn(again.scene, next.game.languageDataList[2].languageData, "the menu after the restart");
    EXPECT_EQ(next.Read(), left);
    ASSERT_TRUE(again.TapButton("Play"));
    again.Wait(1);
    EXPECT_EQ(next.game.GetCurrentLevelData().id, 3) << "level 4 is next";
    EXPECT_TRUE(next.themes.RestsOn(theme)) << "behind the board too";
}

}  // namespace
}  // namespace tritile::test
