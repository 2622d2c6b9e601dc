// Every screen and every popup the shipped layout has, in every shipped language, at three screen shapes:
// each label on display reads whole, measured with the game's fonts. The screens and popups are taken from
// their managers, so one added later is looked at too.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EveryPopup.h"
#include "LabelFit.h"
#include "WholeGame.h"
#include "common/BoosterType.h"
#include "game/BoosterManager.h"
#include "game/GameManager.h"
#include "popups/SaveFilePopup.h"
#include "popups/StatisticsPopup.h"
#include "runtime/render/FontLibrary.h"
#include "runtime/render/SdlContext.h"
#include "runtime/render/SdlError.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Text.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace tritile::test {
namespace {

// Runs the real game headlessly with real fonts and passes its scene to a judge that returns a
// line for each label that doesn't read whole. The fixture builds SDL, fonts, game and judge in
// that order, and both parameterised tests loop over languages: switch, show, wait, then check.
// One walks the screens and popups with an ordinary save, the other swaps in a save with extreme
// statistics. A last test stands apart from the fixture and tries the judge on hand-made labels
// whose verdicts are known.
struct ScreenSize {
    int width, height;
};

class EveryLabel : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        try {
            sdl = std::make_unique<SdlContext>();
            fonts = std::make_unique<FontLibrary>();
            // Both styles are requested inside the try, so an SdlError from either one skips the
            // test here instead of surfacing halfway through a walk.
            fonts->Text(FontStyle::Bold, 20);
            fonts->Text(FontStyle::Regular, 20);
        } catch (const SdlError& e) {
            GTEST_SKIP() << e.what();
        }
        const Vec2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        whole = std::make_unique<WholeGame>(0, std::nullopt, false, kSeasonedPlayer, size, fonts.get());
        judge = std::make_unique<LabelJudge>(*fonts);
        whole->Wait(1.5f);
        ASSERT_TRUE(whole->CloseDailyBonus());
    }
    // Undoes SetUp backwards: the game and the judge were handed the font library, and the fonts
    // were made after SDL. It also runs after a skip, when some pointers are still null and reset
    // does nothing.
    void TearDown() override {
        whole.reset();
        judge.reset();
        fonts.reset();
        sdl.reset();
    }
    // Judges the whole scene, so with a popup open the labels of the screen beneath are judged
    // too, and a fault reported under a popup's name may belong to that screen. ADD_FAILURE
    // doesn't stop the test, so one run lists the faults of every language.
    void Check(const std::string& where) {
        for (const std::string& fault : judge->Faults(whole->scene)) ADD_FAILURE() << where << ": " << fault;
    }
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<WholeGame> whole;
    std::unique_ptr<LabelJudge> judge;
};

TEST_P(EveryLabel, ReadsWholeOnEveryScreenAndPopupInEveryLanguage) {
    GameManager& game = *GameManager::Instance(whole->scene);
    ScreenManager& screens = *ScreenManager::Instance(whole->scene);
    // Without this floor an empty language list would let the loops below pass having checked
    // nothing.
    ASSERT_GE(game.languageDataList.size(), 8u);
    ASSERT_TRUE(whole->TapButton("Play"));  // a level dealt, for the board's header and the result's title
    ASSERT_TRUE(whole->PlayUntil([&] { return !game.IsPlayingAnimation; }, 10));
    ASSERT_EQ(screens.CurrentScreenId(), "game");

    std::vector<std::string> ids;
    for (const Ref<Screen>& screen : screens.screens) ids.push_back(screen.get()->id);
    for (int language = 0; language < static_cast<int>(game.languageDataList.size()); ++language) {
        game.UpdateLanguage(language);
        const std::string tongue = game.languageDataList[static_cast<std::size_t>(language)].name;
        for (const std::string& id : ids) {
            screens.Show(id, false, true);
            whole->Wait(0.7f);
            Check(tongue + ", screen " + id);
        }
        for (const char* under : {"menu", "game"}) {
            screens.Show(under, false, true);
            whole->Wait(0.5f);
            ForEveryPopup(*whole, [&](Popup&, const std::string& what) {
                Check(tongue + ", over " + under + ", popup " + what);
            });
        }
    }
}

// Every level won slowly, one a second faster, boosters and days counted to the top of their range (an
// edited save imports so).
KeyValueStore::Entries LongestFigures() {
    KeyValueStore::Entries entries = {
        {"DataInGame", R"({"gold":1250,"lastLevel":199,"tutorial":false})"},
        {"Statistics", R"({"boostersUndo":2147483647,"boostersHint":2147483647,"boostersShuffle":2147483647,)"
                       R"("daysPlayed":2147483647,"lastDayPlayed":"24-12-2026","daysRun":2147483647,)"
                       R"("longestDaysRun":2147483647})"}};
    // The sum is 199 * 726 + 725 = 145199 seconds, which is 40:19:59. With all 200 levels at 726
    // it would be 145200, or 40:20:00.
    for (int level = 1; level <= 200; ++level)
        entries.emplace_back(
            "Level_" + std::to_string(level),
            R"({"star":3,"bestTime":)" + std::to_string(level == 187 ? 725 : 726) + R"(,"isComplete":true})");
    return entries;
}

// The statistics page with the largest figures a save holds: each reads whole, and none has wrapped round.
TEST_P(EveryLabel, TheStatisticsLargestFiguresReadWholeInEveryLanguage) {
    const Vec2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    // Replaces the game SetUp built, so pointers into the old scene die here; the managers are
    // looked up only afterwards. The fonts are shared, and the judge is kept because it takes the
    // scene anew at each check.
    whole = std::make_unique<WholeGame>(0, std::nullopt, false, LongestFigures(), size, fonts.get());
    whole->Wait(1.5f);
    whole->CloseDailyBonus();
    GameManager& game = *GameManager::Instance(whole->scene);
    PopupManager& popups = *PopupManager::Instance(whole->scene);
    // The cast is unchecked: the id "statistics" must belong to a StatisticsPopup. The reference
    // is taken once and used for every language.
    auto& page = *static_cast<StatisticsPopup*>(popups.GetPopupById("statistics"));
    for (int language = 0; language < static_cast<int>(game.languageDataList.size()); ++language) {
        game.UpdateLanguage(language);
        popups.Show("statistics");
        whole->Wait(0.7f);
        // The save's three booster counters total 6442450941, beyond an int. The page must stop at
        // 2147483647; a 32-bit wrap would give 2147483645, equally long, so only the exact text
        // tells them apart.
        EXPECT_EQ(page.values[StatisticsPopup::BoostersUsed].get()->text, "2147483647");
        EXPECT_EQ(page.values[StatisticsPopup::BestTimes].get()->text, "40:19:59");
        Check(game.languageDataList[static_cast<std::size_t>(language)].name + ", statistics");
        page.Hide(false);
        popups.ClearPopup();
        whole->Wait(0.5f);
    }
}

// The judge itself, on one label in a bare canvas: each way a text fails to read whole is named.
TEST(LabelJudge, NamesAnOverflowAShrinkTooFarABrokenWordAndAMissingGlyph) {
    std::unique_ptr<SdlContext> sdl;
    std::unique_ptr<FontLibrary> fonts;
    try {
        sdl = std::make_unique<SdlContext>();
        fonts = std::make_unique<FontLibrary>();
        fonts->Text(FontStyle::Bold, 20);
    } catch (const SdlError& e) {
        GTEST_SKIP() << e.what();
    }
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap, bestFit;
        const char* fault;  // a part of what the judge says; "" for none
    };
    // All are set at size 40. The first is the control that must pass; the others each break one
    // rule: too wide on a single line, a word wider than its wrapping box, best fit squeezed into
    // 60 by 60, and a snowman, whose UTF-8 bytes E2 98 83 are U+2603.
    for (const Case& c :
         {Case{"Play", {300, 80}, false, false, ""}, Case{"Play again", {120, 80}, false, false, "needs"},
          Case{"Play again", {40, 200}, true, false, "broken"},
          Case{"Settings and more", {60, 60}, false, true, "shrinks"},
          Case{"Play \xe2\x98\x83", {300, 80}, false, false, "U+2603"}}) {
        // A fresh scene for each case, so no label from the case before is left in it.
        Scene scene;
        GameObject* root = scene.CreateUIObject("Canvas");
        root->AddComponent<Canvas>();
        GameObject* holder = root->CreateUIChild("Label");
        holder->rect()->sizeDelta = c.box;
        auto* label = holder->AddComponent<Text>();
        label->text = c.text;
        label->fontSize = 40;
        label->wrap = c.wrap;
        label->bestFit = c.bestFit;
        const std::string fault = LabelJudge(*fonts).Fault(*label);
        // A non-empty entry need only occur somewhere in the message, leaving its wording free; an
        // empty one demands no message at all.
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text << ": " << fault;
        else
            EXPECT_EQ(fault, "") << c.text;
    }
    fonts.reset();
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryLabel,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                           ScreenSize{1536, 2048}),
                         [](const auto& info) {
                             // Names each run by its shape, such as 1080x1920, in place of an
                             // index. GoogleTest accepts only letters, digits and underscores
                             // here, and each name must be unique.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tritile::test
