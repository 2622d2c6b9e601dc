// The settings' statistics page and the save as a file, on the shipped layout: the buttons of the settings
// from the menu, the export's file, the import's question and what a good and a bad file do to the game.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "SettingSteps.h"
#include "WholeGame.h"
#include "game/SaveFile.h"
#include "game/SaveFolder.h"
#include "popups/SaveFilePopup.h"
#include "popups/StatisticsPopup.h"
#include "runtime/ui/Text.h"

namespace tritile::test {
namespace {

// The statistics test's figures follow from these entries: best times of 21 and 48 seconds add up
// to 69, shown as 1:09, and 2 + 1 + 0 boosters make 3. Changing an entry means changing the
// expectations there, and the gold of 250 is relied on further down.
const KeyValueStore::Entries kPlayer = {
    {"DataInGame", R"({"gold":250,"lastLevel":2,"tutorial":false})"},
    {"Level_1", R"({"star":3,"bestTime":21,"isComplete":true})"},
    {"Level_2", R"({"star":2,"bestTime":48,"isComplete":true})"},
    {"Statistics",
     R"({"boostersUndo":2,"boostersHint":1,"boostersShuffle":0,"daysPlayed":3,"lastDayPlayed":"01-01-2020","daysRun":1,"longestDaysRun":2})"}};

// The bases are built in the order listed, so the game exists before the steps that drive it take
// hold of it. The folder, though declared last, is ready before the constructor's body hands its
// address to the scene.
struct SaveFileRun : ::testing::Test, OwnedWholeGame, SettingSteps {
    SaveFileRun() : OwnedWholeGame(0, std::nullopt, false, kPlayer), SettingSteps{owned} {
        std::filesystem::create_directories(folder.path);
        whole.scene.Provide<SaveFolder>(&folder);
        whole.Wait(1.5f);
        whole.CloseDailyBonus();
    }
    // Cleaning up in the destructor also covers a test that an ASSERT ended early.
    ~SaveFileRun() override { std::filesystem::remove_all(folder.path); }

    // The popup is looked up afresh on each call and cast unchecked, so the id has to belong to a
    // SaveFilePopup on this layout.
    SaveFilePopup& Files() { return *static_cast<SaveFilePopup*>(popups.GetPopupById(SaveFilePopup::kId)); }
    std::string Message() { return Files().message.get()->text; }
    std::string Detail() { return Files().detail.get()->text; }
    // A failed ASSERT leaves only this helper, not the test that called it; the tests therefore
    // check for themselves which popup is on top afterwards.
    void FromSettings(const char* button) {
        Press("Settings");
        ASSERT_TRUE(OnTop("setting"));
        Press(button);
    }

    // Process id and test name together keep tests that run side by side out of each other's
    // files.
    SaveFolder folder{std::filesystem::temp_directory_path() /
                      ("tritile-savefile-scenario-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name())};
};

TEST_F(SaveFileRun, TheStatisticsPageShowsWhatTheSaveHolds) {
    FromSettings("Statistics");
    ASSERT_TRUE(OnTop("statistics"));
    auto& page = *static_cast<StatisticsPopup*>(popups.GetPopupById("statistics"));
    auto shown = [&](StatisticsPopup::Row row) { return page.values[row].get()->text; };
    // Only the part up to the slash is compared, which leaves the total number of levels free to
    // change.
    EXPECT_EQ(shown(StatisticsPopup::LevelsWon).substr(0, 4), "2 / ");
    EXPECT_EQ(shown(StatisticsPopup::FastestWin), "0:21 (Level 1)");
    EXPECT_EQ(shown(StatisticsPopup::BestTimes), "1:09");
    EXPECT_EQ(shown(StatisticsPopup::BoostersUsed), "3");
    EXPECT_EQ(shown(StatisticsPopup::LongestRun), "2");
    Press("Close Statistics");
    EXPECT_FALSE(popups.IsPopupOpen());
}

TEST_F(SaveFileRun, AnExportedSaveComesBackWholeAfterTheGameMovedOn) {
    FromSettings("Export Save");
    ASSERT_TRUE(OnTop(SaveFilePopup::kId));
    const auto file = folder.path / SaveFile::FileName(game.Today());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Files().title.get()->text, LanguageData().exportSave);
    EXPECT_EQ(Message(), LanguageData().saveExported);
    // Joining an empty name adds the trailing separator, so the popup is expected to show the
    // folder with its separator, then the file name on a second line.
    EXPECT_EQ(Detail(), (folder.path / "").string() + "\n" + file.filename().string());
    // A copy of the entries, which later writes to the store leave alone.
    const auto exported = whole.store.values();
    Press("OK Save File");
    EXPECT_FALSE(popups.IsPopupOpen());

    // The player plays on: more gold, and a level won that the file does not hold.
    game.UpdateGold(500, false);
    // Written straight to the store, so an import that merely overwrote the entries it knows would
    // leave this one behind and fail the comparison below.
    whole.store.Set("Level_3", R"({"star":1,"bestTime":90,"isComplete":true})");
    ASSERT_NE(whole.store.values(), exported);

    FromSettings("Import Save");
    ASSERT_TRUE(OnTop(SaveFilePopup::kId));
    EXPECT_EQ(Files().title.get()->text, LanguageData().importSave);
    EXPECT_EQ(Message(), LanguageData().importConfirm);
    EXPECT_EQ(Detail(), file.filename().string());
    // 250 from the start plus the 500 just added.
    EXPECT_EQ(Stored().gold, 750) << "nothing is replaced before the player says so";
    Press("Replace Save");
    EXPECT_EQ(whole.store.values(), exported) << "the very store that was exported";
    EXPECT_EQ(game.dataInGame.gold, 250);
    EXPECT_EQ(game.goldText.get()->text, "250");
    EXPECT_EQ(Message(), LanguageData().saveImported);
    Press("OK Save File");
    EXPECT_EQ(screens.CurrentScreenId(), "menu");
    // The game plays on from the imported save: its next save point keeps it.
    game.SaveData();
    // Had the game kept its former state in memory, this save would have brought the third level
    // or the 750 gold back.
    EXPECT_EQ(whole.store.Get("Level_3"), "");
    EXPECT_EQ(Stored().gold, 250);
}

// The good export stays in the folder, so the refusal also shows that the import does not fall
// back on an older file it could read.
TEST_F(SaveFileRun, ABadFileIsRefusedWithoutTheQuestionAndChangesNothing) {
    FromSettings("Export Save");
    Press("OK Save File");
    // A newer file beside it, from a later version of the game: it is the one the import takes.
    const auto newer = folder.path / "tritile-save-2999-01-01.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import looks for it.
    std::ofstream(newer) << R"({"game":"Tritile","version":7,"exported":"2999-01-01","entries":{}})";
    const auto before = whole.store.values();
    FromSettings("Import Save");
    ASSERT_TRUE(OnTop(SaveFilePopup::kId));
    EXPECT_EQ(Message(), LanguageData().saveRefused);
    EXPECT_NE(Detail().find("newer Tritile"), std::string::npos) << Detail();
    EXPECT_FALSE(Pressable("Replace Save"));
    Press("OK Save File");
    // Both sides are checked, the stored entries and the gold the running game holds.
    EXPECT_EQ(whole.store.values(), before);
    EXPECT_EQ(game.dataInGame.gold, 250);
}

// The fixture has made the folder but nothing has been exported into it. Here the detail is the
// bare path, without the separator the export shows.
TEST_F(SaveFileRun, AnImportWithNoFileSaysWhereToPutOne) {
    FromSettings("Import Save");
    ASSERT_TRUE(OnTop(SaveFilePopup::kId));
    EXPECT_EQ(Message(), LanguageData().noSaveFile);
    EXPECT_EQ(Detail(), folder.path.string());
}

}  // namespace
}  // namespace tritile::test
