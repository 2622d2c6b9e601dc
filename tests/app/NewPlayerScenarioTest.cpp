// A new player from a fresh store, on the shipped layout with the desktop's ad cards: the guided first
// level, then level after level until each booster has been introduced at its level and tried from its
// highlight, and at the end the player record as the store holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "WholeGame.h"
#include "board/PlayingManager.h"
#include "board/TileObj.h"
#include "game/BoosterManager.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "game/LevelStats.h"
#include "game/TutorialManager.h"
#include "runtime/platform/EventTrace.h"
#include "runtime/platform/Json.h"
#include "runtime/ui/CanvasGroup.h"
#include "ui/PopupManager.h"

namespace tritile::test {
namespace {

constexpr const char* kBoosterNames[] = {"Undo", "Hint", "Shuffle"};  // the buttons, in type order
constexpr const char* kTraceNames[] = {"undo", "hint", "shuffle"};    // the trace's names

// The game's events as a trace file would hold them, each with the campaign level being played.
struct SeenEvents : EventTrace {
    struct Event {
        std::string name;
        Json members;
        int level;
    };
    Scene* scene = nullptr;
    std::vector<Event> events;
    void Write(std::string_view name, const Json& members) override {
        const GameManager* game = GameManager::Exists(*scene) ? GameManager::Instance(*scene) : nullptr;
        const int level = game && game->currentLevelData ? game->GetCurrentLevelData().id + 1 : 0;
        events.push_back({std::string(name), members, level});
    }
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                     [&](const Event& e) { return e.name == name; });
        return found;
    }
};

struct Wallet {
    int gold, undo, hint, shuffle;
    int& Count(int type) { return type == 0 ? undo : type == 1 ? hint : shuffle; }
    bool operator==(const Wallet&) const = default;
};

Wallet WalletOf(const DataInGame& record) {
    return {record.gold, record.boosterUndo, record.boosterHint, record.boosterShuffle};
}

struct NewPlayer : ::testing::Test {
    WholeGame whole{0, {}, /*simulatedAds=*/true};
    SeenEvents seen;
    GameManager& game = *GameManager::Instance(whole.scene);
    BoosterManager& boosters = *BoosterManager::Instance(whole.scene);
    PlayingManager& playing = *PlayingManager::Instance(whole.scene);
    TutorialManager& tutorial = *TutorialManager::Instance(whole.scene);
    const PopupManager& popups = *PopupManager::Instance(whole.scene);

    NewPlayer() {
        seen.scene = &whole.scene;
        whole.scene.Provide<EventTrace>(&seen);
    }
    int Level() const { return game.GetCurrentLevelData().id + 1; }
    bool OnTop(const char* id) const { return popups.IsPopupOpen() && popups.LastPopupOpen() == id; }
    DataInGame Stored() const { return *FromJsonText<DataInGame>(whole.store.Get("DataInGame")); }
    // The booster whose highlight shines over an open introduction; -1 for none.
    int Introduced() const {
        if (!OnTop(BoosterManager::kTutorialPopup)) return -1;
        for (int i = 0; i < 3; ++i)
            if (boosters.hintInfors[static_cast<std::size_t>(i)].tutorial->gameObject()->activeSelf())
                return i;
        return -1;
    }
    std::vector<TileObj*> PickableOnBoard() const {
        std::vector<TileObj*> free;
        for (TileObj* t : playing.tilesOnLevel)
            if (!t->IsCompleted && !t->TileOnBoxSelected && t->CanClick()) free.push_back(t);
        return free;
    }
    // The bot's frames for a while, whatever the session counts.
    void BotFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) whole.BotFrame();
    }
    bool AnyBoosterPressable() {
        return std::any_of(std::begin(kBoosterNames), std::end(kBoosterNames),
                           [&](const char* name) { return AutoPlayer::PressableButton(whole.scene, name); });
    }
};

TEST_F(NewPlayer, IsGuidedThroughLevelOneAndMeetsEachBoosterAtItsLevel) {
    ASSERT_FALSE(whole.store.Has("DataInGame")) << "a fresh store";
    whole.BotFrame();
    const Wallet start = WalletOf(game.GetDataInGame());
    EXPECT_EQ(start, WalletOf(game.dataInGameDefault)) << "a new player's gold and boosters";

    // Level 1: from the menu's Play to the hand, which the bot follows tile by tile.
    ASSERT_TRUE(whole.PlayUntil([&] { return tutorial.IsGuiding(); }, 30)) << "no guide on level 1";
    ASSERT_EQ(Level(), 1);
    EXPECT_TRUE(tutorial.handPosition->activeSelf());
    int guidedPicks = 0;
    while (tutorial.IsGuiding() && guidedPicks < 12) {
        TileObj* pointed = tutorial.CurrentTile();
        ASSERT_NE(pointed, nullptr);
        EXPECT_EQ(PickableOnBoard(), std::vector<TileObj*>{pointed}) << "pick " << guidedPicks;
        EXPECT_LT(Distance(tutorial.handPosition->position(),
                           pointed->gameObject()->position() + tutorial.handOffset),
                  0.05f);
        EXPECT_FALSE(AnyBoosterPressable());
        EXPECT_FALSE(game.isUpdate) << "the clock stands still while guided";
        ASSERT_TRUE(whole.PlayUntil([&] { return pointed->TileOnBoxSelected || pointed->IsCompleted; }, 5))
            << "the bot did not take the tile under the hand";
        ++guidedPicks;
        whole.BotFrame();
    }
    EXPECT_FALSE(tutorial.IsGuiding());
    EXPECT_EQ(guidedPicks % 3, 0);
    EXPECT_GE(guidedPicks, 3);
    EXPECT_FALSE(tutorial.handPosition->activeSelf());
    EXPECT_FALSE(Stored().tutorial) << "released and saved at once";
    EXPECT_EQ(seen.Named("tutorial_step").size(), static_cast<std::size_t>(guidedPicks));
    ASSERT_EQ(seen.Named("tutorial_done").size(), 1u);
    EXPECT_EQ(seen.Named("tutorial_done")[0].members["picks"], guidedPicks);
    BotFor(0.5f);
    EXPECT_TRUE(AnyBoosterPressable());
    EXPECT_TRUE(game.isUpdate);

    // On, level after level. When an introduction opens the player tries that booster from its highlight:
    // a new player owns one of each, and the one owned is taken before any gold.
    std::vector<int> tried;
    const int lastIntroLevel = game.LEVEL_SHOW_BOOSTER_SHUFFLE;
    for (int frame = 0; tried.size() < 3 && frame < 60 * 60 * 20; ++frame) {
        const int type = Introduced();
        if (type < 0 || std::count(tried.begin(), tried.end(), type)) {
            whole.BotFrame();
            continue;
        }
        ASSERT_LE(Level(), lastIntroLevel);
        EXPECT_TRUE(Stored().*(type == 0   ? &DataInGame::tipsBoosterUndo
                               : type == 1 ? &DataInGame::tipsBoosterHint
                                           : &DataInGame::tipsBoosterShuffle))
            << kTraceNames[type] << ": its tips flag is saved as it opens";
        BotFor(0.4f);  // the bot lets go of its last tap and reads; the player is quicker
        const std::string name = kBoosterNames[type];
        Wallet wallet = WalletOf(game.GetDataInGame());
        const int price = boosters.hintInfors[static_cast<std::size_t>(type)].goldBuy;
        ASSERT_TRUE(wallet.Count(type) > 0 || wallet.gold >= price) << name << ": a new player can try it";
        ASSERT_TRUE(whole.TapButton(name + " Try"));
        const bool owned = wallet.Count(type) > 0;
        if (owned)
            --wallet.Count(type);
        else
            wallet.gold -= price;
        whole.Wait(0.2f);
        EXPECT_FALSE(OnTop(BoosterManager::kTutorialPopup)) << name;
        EXPECT_EQ(WalletOf(game.GetDataInGame()), wallet)
            << name << (owned ? " from the inventory" : " with gold");
        EXPECT_EQ(WalletOf(Stored()), wallet) << name << ": written at once";
        const auto uses = seen.Named("booster_used");
        ASSERT_FALSE(uses.empty());
        EXPECT_EQ(uses.back().members["booster"], kTraceNames[type]);
        EXPECT_EQ(uses.back().members["paid"], owned ? "owned" : "gold");
        tried.push_back(type);
    }
    ASSERT_EQ(tried, (std::vector<int>{0, 1, 2})) << "stopped on level " << Level();

    // None owned now: the next undo is bought with gold.
    ASSERT_EQ(game.GetDataInGame().boosterUndo, 0);
    auto live = [&] {
        return std::count_if(playing.tilesSelected.begin(), playing.tilesSelected.end(),
                             [](const TileObj* t) { return t && !t->IsPlayingAnimation; });
    };
    ASSERT_TRUE(whole.PlayUntil(
        [&] {
            return live() > 0 && !whole.scene.input().pointerHeld() &&
                   AutoPlayer::PressableButton(whole.scene, "Undo");
        },
        30));
    const int goldBefore = game.GetDataInGame().gold;
    const auto trayBefore = live();
    ASSERT_TRUE(whole.TapButton("Undo"));
    EXPECT_EQ(live(), trayBefore - 1);
    EXPECT_EQ(Stored().gold, goldBefore - boosters.hintInfors[0].goldBuy);
    EXPECT_EQ(Stored().boosterUndo, 0);
    EXPECT_EQ(seen.Named("booster_used").back().members["paid"], "gold");

    // Each introduction opened once, at its own level, whatever was lost and played again on the way.
    const auto introductions = seen.Named("booster_introduced");
    ASSERT_EQ(introductions.size(), 3u);
    const int introLevel[] = {game.LEVEL_SHOW_BOOSTER_UNDO, game.LEVEL_SHOW_BOOSTER_HINT,
                              game.LEVEL_SHOW_BOOSTER_SHUFFLE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(introductions[static_cast<std::size_t>(i)].members["booster"], kTraceNames[i]);
        EXPECT_EQ(introductions[static_cast<std::size_t>(i)].level, introLevel[i]) << kTraceNames[i];
    }
    long opened = 0;
    for (const auto& e : seen.Named("popup_open"))
        opened += e.members["id"] == BoosterManager::kTutorialPopup;
    EXPECT_EQ(opened, 3);

    // Every use on the way, the player's and any the bot made itself, was paid as the rules say: one owned
    // taken, or the price in gold, never both, never neither; the ledger ends where the store does.
    Wallet model = start;
    for (std::size_t i = 0; i < seen.events.size(); ++i) {
        const auto& e = seen.events[i];
        if (e.name == "gold_changed") model.gold = e.members["gold"].get<int>();
        if (e.name == "boosters_changed")
            model = {model.gold, e.members["undo"].get<int>(), e.members["hint"].get<int>(),
                     e.members["shuffle"].get<int>()};
        if (e.name != "booster_used") continue;
        ASSERT_LT(i + 1, seen.events.size());
        const auto& paid = seen.events[i + 1];
        const int type = static_cast<int>(std::find(std::begin(kTraceNames), std::end(kTraceNames),
                                                    e.members["booster"].get<std::string>()) -
                                          std::begin(kTraceNames));
        Wallet after = model;
        if (e.members["paid"] == "owned") {
            EXPECT_EQ(paid.name, "boosters_changed");
            --after.Count(type);
        } else {
            EXPECT_EQ(paid.name, "gold_changed");
            after.gold -= boosters.hintInfors[static_cast<std::size_t>(type)].goldBuy;
        }
        const Wallet read =
            paid.name == "gold_changed"
                ? Wallet{paid.members["gold"].get<int>(), model.undo, model.hint, model.shuffle}
                : Wallet{model.gold, paid.members["undo"].get<int>(), paid.members["hint"].get<int>(),
                         paid.members["shuffle"].get<int>()};
        EXPECT_EQ(read, after) << "use " << i << " of " << kTraceNames[type];
    }

    // The rest of the shuffle's level played out; the store holds what the game holds.
    const int playing_level = Level();
    ASSERT_TRUE(whole.PlayUntil([&] { return OnTop("result"); }, 600));
    whole.Wait(1);
    const DataInGame stored = Stored();
    const DataInGame& held = game.GetDataInGame();
    EXPECT_EQ(stored, held);
    EXPECT_FALSE(stored.tutorial);
    EXPECT_TRUE(stored.tipsBoosterUndo && stored.tipsBoosterHint && stored.tipsBoosterShuffle);
    EXPECT_EQ(WalletOf(stored), model);
    // Each level's stats as its result line said: the stars and the time of its win.
    std::map<int, std::pair<int, int>> wins;  // level -> stars, seconds
    for (const std::string& line : whole.lines) {
        int level = 0, stars = 0, seconds = 0;
        if (std::sscanf(line.c_str(), "level %d: won, %d stars, %d s", &level, &stars, &seconds) == 3)
            wins[level] = {stars, seconds};
    }
    ASSERT_GE(wins.size(), static_cast<std::size_t>(playing_level - 1));
    for (int level = 1; level <= playing_level; ++level) {
        const std::string key = "Level_" + std::to_string(level);
        ASSERT_EQ(whole.store.Has(key), wins.contains(level)) << key;
        if (!wins.contains(level)) continue;
        const auto stats = FromJsonText<LevelStats>(whole.store.Get(key));
        ASSERT_TRUE(stats) << key;
        EXPECT_EQ(*stats, (LevelStats{wins[level].first, wins[level].second, true})) << key;
    }
    EXPECT_EQ(stored.lastLevel, static_cast<int>(wins.size())) << "the first level not yet won";

    // A restart from that store brings back the same player.
    const auto& values = whole.store.values();
    WholeGame again{0, {}, false, KeyValueStore::Entries(values.begin(), values.end())};
    again.Wait(0.5f);
    EXPECT_EQ(GameManager::Instance(again.scene)->GetDataInGame(), stored);
    const auto& levels = DataGameContainer::Instance(again.scene)->GetLevelsNormalData();
    for (const auto& [level, win] : wins)
        EXPECT_TRUE(levels[static_cast<std::size_t>(level - 1)]->IsLevelCompleted()) << "level " << level;
    EXPECT_FALSE(levels[static_cast<std::size_t>(stored.lastLevel)]->IsLevelCompleted());
}

}  // namespace
}  // namespace tritile::test
