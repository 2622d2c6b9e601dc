// Themes on the shipped layout: the menu's Themes button opens the list; a theme is bought with gold (or
// refused, the gold display pulsing), equipped, cross-faded onto the background behind every screen and
// saved at once, so a restart on the same store shows it again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ThemeSteps.h"
#include "WholeGame.h"
#include "runtime/core/Input.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/screens/ThemeItem.h"
#include "ui/screens/ThemeScreen.h"

namespace tritile::test {
namespace {

KeyValueStore::Entries Saved(int gold, const std::string& owned = "[0]", int current = 0) {
    return {{"DataInGame", R"({"gold":)" + std::to_string(gold) + R"(,"tutorial":false,"themesOwned":)" +
                               owned + R"(,"currentTheme":)" + std::to_string(current) + "}"}};
}

struct Themes : OwnedWholeGame, ThemeSteps {
    explicit Themes(const KeyValueStore::Entries& saved)
        : OwnedWholeGame(0, std::nullopt, false, saved), ThemeSteps{owned} {
        whole.Wait(1.5f);         // the menu comes in
        whole.CloseDailyBonus();  // offered on a day's first start
    }
};

TEST(ThemeScreen, ListsEveryThemeWithItsPriceOrEquipState) {
    Themes t(Saved(100, "[0,3]", 3));
    t.Open();
    ASSERT_EQ(t.Screen().expandableListHandler->Count(), static_cast<int>(t.Game().themeDatas.size()));
    ASSERT_GE(t.Game().themeDatas.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ThemeData& data = t.Game().themeDatas[static_cast<std::size_t>(i)];
        EXPECT_EQ(data.position, i);
        EXPECT_EQ(t.Item(i).bkg->sprite, data.themeIcon);
        const bool owned = i == 0 || i == 3;
        EXPECT_EQ(t.Item(i).isLocked, !owned);
        EXPECT_EQ(t.Item(i).lockedObj->activeSelf(), !owned);
        EXPECT_EQ(t.Item(i).goldIcon->activeSelf(), !owned);
        EXPECT_EQ(t.Item(i).highLightObj->activeSelf(), i == 3);
        EXPECT_EQ(t.Label(i), owned ? (i == 3 ? "Equipped" : "Equip") : std::to_string(data.goldBuyTheme));
        EXPECT_EQ(t.Item(i).buttonTheme->interactable, i != 3);
    }
    EXPECT_TRUE(t.RestsOn(3));
    EXPECT_FALSE(t.Game().leafAnimation->activeSelf());  // the leaves belong to the first theme
    // Back to the menu by the header's back button, and again by the device's back key.
    ASSERT_TRUE(t.whole.TapButton("Back"));
    t.whole.Wait(1);
    EXPECT_EQ(t.Screens().CurrentScreenId(), "menu");
    t.Open();
    t.whole.BackKey();
    t.whole.Wait(1);
    EXPECT_EQ(t.Screens().CurrentScreenId(), "menu");
}

TEST(ThemeScreen, TheButtonsSpeakThePlayersLanguage) {
    Themes t(KeyValueStore::Entries{
        {"DataInGame", R"({"gold":0,"tutorial":false,"themesOwned":[0,1],"currentLanguage":1})"}});
    ASSERT_EQ(t.Game().GetCurrentLanguage()->languageData.equip, "Wählen");
    t.Open();
    EXPECT_EQ(t.Label(0), "Gewählt");
    EXPECT_EQ(t.Label(1), "Wählen");
    t.TapItem(1);
    EXPECT_EQ(t.Label(0), "Wählen");
    EXPECT_EQ(t.Label(1), "Gewählt");
}

TEST(ThemeScreen, TooLittleGoldPulsesTheGoldDisplayAndChangesNothing) {
    Themes t(Saved(149));
    t.Open();
    const int writes = t.whole.store.transactions;
    t.TapItem(1);  // 150 gold
    float largest = 1;
    for (int i = 0; i < 20; ++i) {
        t.whole.Wait(1 / 60.f);
        largest = std::max(largest, t.Game().goldContainer->localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    t.whole.Wait(1);
    EXPECT_EQ(t.Game().goldContainer->localScale().x, 1);
    EXPECT_EQ(t.Game().GetDataInGame().gold, 149);
    EXPECT_EQ(t.Game().GetDataInGame().themesOwned, std::vector<int>{0});
    EXPECT_EQ(t.Game().GetDataInGame().currentTheme, 0);
    EXPECT_EQ(t.whole.store.transactions, writes);
    EXPECT_TRUE(t.Item(1).isLocked);
    EXPECT_EQ(t.Label(1), "150");
    EXPECT_TRUE(t.Item(0).highLightObj->activeSelf());
    EXPECT_TRUE(t.RestsOn(0));
}

TEST(ThemeScreen, EnoughGoldBuysOnceEquipsSavesAndCrossFades) {
    Themes t(Saved(400));
    t.Open();
    const int price = t.Game().themeDatas[2].goldBuyTheme;
    t.TapItem(2);
    // Bought and equipped at once, and already in the store.
    EXPECT_EQ(t.Game().GetDataInGame().gold, 400 - price);
    EXPECT_EQ(t.Stored().gold, 400 - price);
    EXPECT_EQ(t.Stored().themesOwned, (std::vector<int>{0, 2}));
    EXPECT_EQ(t.Stored().currentTheme, 2);
    EXPECT_FALSE(t.Item(2).isLocked);
    EXPECT_FALSE(t.Item(2).lockedObj->activeSelf());
    EXPECT_FALSE(t.Item(2).goldIcon->activeSelf());
    EXPECT_EQ(t.Label(2), "Equipped");
    EXPECT_EQ(t.Label(0), "Equip");
    EXPECT_FALSE(t.Item(0).highLightObj->activeSelf());
    EXPECT_EQ(t.Game().CurrentThemeItem.get(), &t.Item(2));
    // Halfway: the new picture shows through over the old one.
    t.whole.Wait(0.15f);
    EXPECT_EQ(t.Game().nextBackGround->sprite.get(), t.Background(2));
    EXPECT_EQ(t.MainPicture(), t.Background(0));
    const float shown = t.Game().nextBackGroundCanvas->alpha;
    EXPECT_GT(shown, 0.2f);
    EXPECT_LT(shown, 0.8f);
    EXPECT_NEAR(t.Game().mainBackGroundCanvas->alpha, 1 - shown, 0.05f);
    t.whole.Wait(0.25f);
    EXPECT_TRUE(t.RestsOn(2));
    EXPECT_FALSE(t.Game().leafAnimation->activeSelf());
    // The equipped theme's button is held down: another tap takes no more gold.
    t.TapItem(2);
    t.whole.Wait(0.5f);
    EXPECT_EQ(t.Game().GetDataInGame().gold, 400 - price);
    EXPECT_EQ(t.Game().GetDataInGame().themesOwned, (std::vector<int>{0, 2}));
}

TEST(ThemeScreen, AnOwnedThemeIsEquippedForNothingAndTheFirstBringsBackTheLeaves) {
    Themes t(Saved(0, "[0,3]", 3));
    EXPECT_TRUE(t.RestsOn(3));  // applied at the start, with no fade
    t.Open();
    t.TapItem(0);
    EXPECT_EQ(t.Stored().currentTheme, 0);
    EXPECT_EQ(t.Stored().gold, 0);
    EXPECT_EQ(t.Label(0), "Equipped");
    EXPECT_EQ(t.Label(3), "Equip");
    EXPECT_TRUE(t.Item(3).buttonTheme->interactable);
    t.whole.Wait(0.4f);
    EXPECT_TRUE(t.RestsOn(0));
    EXPECT_TRUE(t.Game().leafAnimation->activeSelf());
    // A second equip while the first still fades ends on the second.
    t.TapItem(3);
    t.whole.Wait(0.1f);
    t.TapItem(0);
    t.whole.Wait(0.4f);
    EXPECT_TRUE(t.RestsOn(0));
    EXPECT_EQ(t.Stored().currentTheme, 0);
}

TEST(ThemeScreen, AFreeThemeIsTakenAtOnceAndAComingSoonOneShowsOnlyItsPicture) {
    Themes t(Saved(10));
    t.Game().themeDatas[1].goldBuyTheme = 0;
    t.Game().themeDatas[4].themeCommingSoon = true;
    t.Open();
    EXPECT_FALSE(t.Item(4).buttonTheme->gameObject()->activeSelf());
    EXPECT_FALSE(t.Item(4).lockedObj->activeSelf());
    EXPECT_FALSE(t.Item(4).highLightObj->activeSelf());
    EXPECT_EQ(t.Item(4).bkg->sprite, t.Game().themeDatas[4].themeIcon);
    t.TapItem(1);
    EXPECT_EQ(t.Stored().themesOwned, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.Stored().currentTheme, 1);
    EXPECT_EQ(t.Stored().gold, 10);
}

TEST(ThemeScreen, ARestartOnTheSameStoreShowsTheThemeBoughtBehindMenuAndBoard) {
    KeyValueStore::Entries kept;
    {
        Themes t(Saved(1000));
        t.Open();
        t.TapItem(3);
        t.whole.Wait(0.5f);
        ASSERT_TRUE(t.RestsOn(3));
        kept.assign(t.whole.store.values().begin(), t.whole.store.values().end());
    }
    Themes again(kept);
    EXPECT_EQ(again.Screens().CurrentScreenId(), "menu");
    EXPECT_TRUE(again.RestsOn(3));
    EXPECT_EQ(again.Game().GetDataInGame().gold, 1000 - again.Game().themeDatas[3].goldBuyTheme);
    again.Open();
    EXPECT_EQ(again.Label(3), "Equipped");
    EXPECT_FALSE(again.Item(3).isLocked);
    ASSERT_TRUE(again.whole.TapButton("Back"));
    again.whole.Wait(1);
    // The board sits on the same picture: the background is one for every screen.
    ASSERT_TRUE(again.whole.TapButton("Play"));
    again.whole.Wait(1);
    EXPECT_EQ(again.Screens().CurrentScreenId(), "game");
    EXPECT_TRUE(again.RestsOn(3));
}

TEST(ThemeScreen, TheLastThemeIsReachedByDraggingTheListAndBoughtThere) {
    Themes t(Saved(5000));
    t.Open();
    const int last = static_cast<int>(t.Game().themeDatas.size()) - 1;
    GameObject& view = *t.Screen().themeScrollRect->gameObject();
    const Rect shown = Canvas::Of(view)->ScreenBounds(view);
    auto inView = [&] {
        const ThemeItem* item = t.Screen().Item(last);
        if (!item) return false;
        GameObject& button = *item->buttonTheme->gameObject();
        const Rect at = Canvas::Of(button)->ScreenBounds(button);
        return at.y >= shown.y && at.yMax() <= shown.yMax();
    };
    EXPECT_FALSE(inView());
    // A drag upwards from a row's button scrolls the list rather than pressing the button.
    const Vec2 from = shown.Center();
    Input& input = t.whole.scene.input();
    input.BeginFrame();
    input.PointerMove(from);
    input.PointerDown(from);
    t.whole.scene.Step(1 / 60.f);
    for (int i = 1; i <= 20; ++i) {
        input.BeginFrame();
        input.PointerMove({from.x, from.y - 60.f * static_cast<float>(i)});
        t.whole.scene.Step(1 / 60.f);
    }
    input.BeginFrame();
    input.PointerUp({from.x, from.y - 1200});
    t.whole.scene.Step(1 / 60.f);
    t.whole.Wait(2);
    EXPECT_EQ(t.Game().GetDataInGame().themesOwned, std::vector<int>{0});  // the drag bought nothing
    ASSERT_TRUE(inView());
    // The rows scrolled out were reused for the rows scrolled in.
    EXPECT_LT(t.Screen().expandableListHandler->listItemPool.CreatedCount(), last + 1);
    t.TapItem(last);
    EXPECT_EQ(t.Stored().currentTheme, last);
    EXPECT_EQ(t.Stored().gold, 5000 - t.Game().themeDatas.back().goldBuyTheme);
    // Every row in view tells its own theme's state, whichever theme its object showed before.
    for (int i = 0; i <= last; ++i) {
        if (!t.Screen().Item(i)) continue;
        SCOPED_TRACE(i);
        const std::string price =
            std::to_string(t.Game().themeDatas[static_cast<std::size_t>(i)].goldBuyTheme);
        EXPECT_EQ(t.Label(i), i == last ? "Equipped" : price);
        EXPECT_EQ(t.Item(i).highLightObj->activeSelf(), i == last);
    }
}

TEST(ThemeScreen, TheMenuShowsTheBackgroundWithNoTrayOverIt) {
    Themes t(Saved(0));
    for (const char* tray : {"Tray Normal", "Tray Daily"}) {
        const GameObject* holder = t.whole.scene.FindObject(tray);
        ASSERT_NE(holder, nullptr) << tray;
        EXPECT_FALSE(holder->activeInHierarchy()) << tray;
    }
}

}  // namespace
}  // namespace tritile::test
