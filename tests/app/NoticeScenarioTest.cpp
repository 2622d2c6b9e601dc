// The game's notice as a player meets it on the shipped layout: a level that cannot be opened, told in the
// player's language on the screen they are taken back to.
#include <gtest/gtest.h>

#include <string>

#include "WholeGame.h"
#include "game/DataGameContainer.h"
#include "game/GameManager.h"
#include "runtime/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/Toast.h"
#include "ui/screens/MenuScreen.h"

using namespace tritile;
using test::WholeGame;

namespace {

void Step(WholeGame& game, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.scene.Step(1 / 60.f);
}

// Level 1 with a tile right under its first one, overlapping it: the checks refuse it.
void BreakLevelOne(WholeGame& game) {
    std::string& text = DataGameContainer::Instance(game.scene)->levelsNormalData[0]->data.text;
    std::size_t layer = 0;
    for (int n = 0; n < 4; ++n) layer = text.find('\n', layer) + 1;
    text[text.find('1', layer) + 17] = '1';
}

}  // namespace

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
        WholeGame game(
            1, {}, false,
            {{"DataInGame", R"({"tutorial":false,"currentLanguage":)" + std::to_string(c.language) + "}"}});
        Step(game, 1.5f);
        ScreenManager* screens = ScreenManager::Instance(game.scene);
        ASSERT_EQ(screens->CurrentScreenId(), "menu");
        Toast* notice = Toast::Instance(game.scene);
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->IsShowing());
        BreakLevelOne(game);

        game.scene.FindComponent<MenuScreen>()->OnEventPlay();
        Step(game, 1);
        EXPECT_EQ(screens->CurrentScreenId(), "menu");
        EXPECT_TRUE(notice->IsShowing());
        EXPECT_EQ(notice->label->text, c.text);
        Step(game, 4);
        EXPECT_FALSE(notice->IsShowing()) << "it goes by itself";
    }
}

TEST(NoticeScenario, AFailedSaveIsToldInThePlayersLanguage) {
    WholeGame game(1, {}, false, {{"DataInGame", R"({"tutorial":false,"currentLanguage":2})"}});
    Step(game, 1.5f);
    game.store.full = true;
    game.app.RaisePause(true);  // a save point
    const Toast* notice = Toast::Instance(game.scene);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->label->text, "Sauvegarde impossible – nouvel essai plus tard");
}
