// The hub's languages: loading the packed tables at start-up, the current table, changing the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "common/JsonArray.h"

using namespace tritile;
using namespace tritile::test;

namespace {

// Packs small language tables as JSON, puts them where the hub looks for them, and checks what its
// table list and current language become. The hub loads at creation, so a test that needs packed
// text adds it before its first call of Manager(). From then on the current language is an index
// into the loaded list, kept in dataInGame. UpdateLanguage checks a new index and tells the
// listeners, while writing the field directly does neither.
LanguageInfor Table(std::string name, std::string play) {
    LanguageInfor language;
    language.name = std::move(name);
    language.languageData.play = std::move(play);
    return language;
}

// Each table has its own play text and keeps the defaults for the rest, so a table at the wrong
// position shows: index 0 has PLAY, 1 has START, 2 has JOUER.
std::string ThreeLanguages() {
    return JsonArray::ToJson(std::vector<LanguageInfor>{Table("ENGLISH", "PLAY"), Table("DEUTSCH", "START"),
                                                        Table("FRANÇAIS", "JOUER")});
}

}  // namespace

TEST(LoadLanguage, WithoutPackedTextTheBuiltInEnglishTable) {
    LanguageScene game;
    GameManager& gm = game.Manager();  // start-up loads the tables
    ASSERT_EQ(gm.languageDataList.size(), 1u);
    EXPECT_EQ(gm.languageDataList[0].name, "ENGLISH");
    EXPECT_EQ(gm.languageDataList[0].languageData, LanguageData());
    // Addresses are compared because the current language is an element of the list, not a copy. A
    // pointer kept across LoadLanguage, which replaces the list, must not be used again.
    ASSERT_EQ(gm.GetCurrentLanguage(), &gm.languageDataList[0]);
    EXPECT_EQ(gm.GetCurrentLanguage()->languageData.times, "Times");
    EXPECT_EQ(game.lines.Count("language tables"), 0);  // a missing text is expected, not a fault
}

TEST(LoadLanguage, TakesThePackedTablesInFileOrder) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, ThreeLanguages());
    GameManager& gm = game.Manager();
    ASSERT_EQ(gm.languageDataList.size(), 3u);
    const std::vector<std::string> names = {gm.languageDataList[0].name, gm.languageDataList[1].name,
                                            gm.languageDataList[2].name};
    EXPECT_EQ(names, (std::vector<std::string>{"ENGLISH", "DEUTSCH", "FRANÇAIS"}));
    EXPECT_EQ(gm.languageDataList[2].languageData.play, "JOUER");

    // Loading again replaces the tables rather than adding to them.
    gm.LoadLanguage();
    EXPECT_EQ(gm.languageDataList.size(), 3u);
}

TEST(LoadLanguage, AnEntryMissingMembersReadsEnglishForThem) {
    LanguageScene game;
    // One entry lacks most texts, one has no texts at all and one has no name. Missing texts read
    // as English, but a missing name stays empty rather than becoming ENGLISH.
    game.texts.Add(GameManager::kLanguagePath,
                   R"({"private_ad":[{"name":"ESPAÑOL","languageData":{"play":"JUGAR","times":"Tiempo"}},)"
                   R"({"name":"NAMELESS"},{"languageData":{"day":"Día"}}]})");
    GameManager& gm = game.Manager();
    ASSERT_EQ(gm.languageDataList.size(), 3u);
    const LanguageData& spanish = gm.languageDataList[0].languageData;
    EXPECT_EQ(spanish.play, "JUGAR");
    EXPECT_EQ(spanish.times, "Tiempo");
    EXPECT_EQ(spanish.claim, "CLAIM");
    EXPECT_EQ(spanish.December, "December");
    EXPECT_EQ(gm.languageDataList[1].languageData, LanguageData());
    EXPECT_EQ(gm.languageDataList[2].name, "");
    EXPECT_EQ(gm.languageDataList[2].languageData.day, "Día");
}

TEST(LoadLanguage, UnreadableTablesFallBackToEnglish) {
    // These texts are present but give no usable list, the empty array included. One value of the
    // wrong type rejects the whole text, so even the valid name DEUTSCH is dropped.
    const std::vector<std::string> texts = {
        "not json",
        R"({"private_ad":{}})",
        R"({"private_ad":[]})",
        R"({"private_ad":[{"name":"DEUTSCH","languageData":{"play":5}}]})",  // a number for a text
        R"({"private_ad":[{"name":7}]})",
    };
    for (const std::string& text : texts) {
        LanguageScene game;
        game.texts.Add(GameManager::kLanguagePath, text);
        GameManager& gm = game.Manager();
        ASSERT_EQ(gm.languageDataList.size(), 1u) << text;
        EXPECT_EQ(gm.languageDataList[0].name, "ENGLISH") << text;
        EXPECT_EQ(gm.languageDataList[0].languageData, LanguageData()) << text;
        EXPECT_EQ(game.lines.Count("language tables"), 1) << text;
    }
}

TEST(GetCurrentLanguage, NoneForAnIndexWithoutATable) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, ThreeLanguages());
    GameManager& gm = game.Manager();
    struct Case {
        int index;
        const char* name;  // null: no table
    };
    for (const Case& c : std::vector<Case>{{0, "ENGLISH"}, {2, "FRANÇAIS"}, {3, nullptr}, {-1, nullptr}}) {
        // Written directly, since UpdateLanguage would refuse 3 and -1. With three tables, 2 is
        // the last valid index and 3 the first past the end.
        gm.dataInGame.currentLanguage = c.index;
        const LanguageInfor* current = gm.GetCurrentLanguage();
        if (!c.name) {
            EXPECT_EQ(current, nullptr) << c.index;
        } else {
            ASSERT_NE(current, nullptr) << c.index;
            EXPECT_EQ(current->name, c.name);
        }
    }
}

TEST(UpdateLanguage, ChangesTheIndexThenTellsEveryListenerOnceInOrder) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, ThreeLanguages());
    GameManager& gm = game.Manager();
    std::string heard;
    // Each listener notes its letter and the index it sees. Were the event raised before the index
    // changed, the first call would give a0b0 instead of a2b2.
    gm.ChangeLanguage.Subscribe([&] { heard += "a" + std::to_string(gm.dataInGame.currentLanguage); });
    gm.ChangeLanguage.Subscribe([&] { heard += "b" + std::to_string(gm.dataInGame.currentLanguage); });

    gm.UpdateLanguage(2);
    EXPECT_EQ(gm.dataInGame.currentLanguage, 2);
    EXPECT_EQ(gm.GetCurrentLanguage()->name, "FRANÇAIS");
    EXPECT_EQ(heard, "a2b2");
    gm.UpdateLanguage(2);  // the same language again still tells the listeners
    EXPECT_EQ(heard, "a2b2a2b2");
    EXPECT_EQ(&gm.GetLanguageObjs(), &gm.languages);
}

TEST(UpdateLanguage, RefusesAnIndexWithoutATable) {
    LanguageScene game;
    game.texts.Add(GameManager::kLanguagePath, ThreeLanguages());
    GameManager& gm = game.Manager();
    // Starts from 1, not the initial 0, so that a refusal which reset the index would show. The
    // listener is added after this accepted change and so counts only refused ones.
    gm.UpdateLanguage(1);
    int raised = 0;
    gm.ChangeLanguage.Subscribe([&] { ++raised; });
    for (int index : {3, -1, 100}) {
        gm.UpdateLanguage(index);
        EXPECT_EQ(gm.dataInGame.currentLanguage, 1) << index;
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(game.lines.Count("UpdateLanguage"), 3);
}
